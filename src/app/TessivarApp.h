#pragma once

#include <QApplication>
#include <memory>

namespace tessivar {

class TMainWindow;

// The application object: starts the windowing system, creates and shows the
// main window; exec() runs until the main window is closed.
class TTessivarApp : public QApplication {
    Q_OBJECT
public:
    TTessivarApp(int& argc, char** argv);
    ~TTessivarApp() override;

    void CreateMainWindow();

private:
    std::unique_ptr<TMainWindow> MainWindow;
};

} // namespace tessivar

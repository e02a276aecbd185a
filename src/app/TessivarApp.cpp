#include "app/TessivarApp.h"

#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "profile/AtomicFile.h"

namespace tessivar {

TTessivarApp::TTessivarApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(ProgramName));
    setApplicationVersion(QStringLiteral(TESSIVAR_VERSION));
    setDesktopFileName(QStringLiteral(TESSIVAR_APP_ID));
    IgnoreFileSizeSignal();
}

// The main window goes before the application it belongs to.
TTessivarApp::~TTessivarApp() = default;

void TTessivarApp::CreateMainWindow(const std::filesystem::path& folder) {
    MainWindow = std::make_unique<TMainWindow>(folder);
    MainWindow->show();
}

} // namespace tessivar

#include "app/SingleInstance.h"
#include "app/TessivarApp.h"

int main(int argc, char** argv) {
    tessivar::TTessivarApp app(argc, argv);
    // One window per profile file: a later start on it ends here.
    if (const auto ended = tessivar::KeepProfileFileToThisProcess({})) {
        return *ended;
    }
    app.CreateMainWindow();
    return app.exec();
}

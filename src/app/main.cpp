#include "app/TessivarApp.h"

int main(int argc, char** argv) {
    tessivar::TTessivarApp app(argc, argv);
    app.CreateMainWindow();
    return app.exec();
}

#include "frmImages.h"

namespace {
int created = 0;
}

frmImages::frmImages() : rt::Form(QStringLiteral(":/layouts/frmIMAGES.json")), Picture1(array<rt::PictureBox>("Picture1")) {
    ++created;
}

frmImages& frmImages::instance() {
    // It lives until the program ends, so it is never destroyed.
    static frmImages* library = new frmImages();
    return *library;
}

int frmImages::instancesCreated() { return created; }

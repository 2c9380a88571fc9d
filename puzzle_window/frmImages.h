// The picture library: a window that is never shown and holds the 50 puzzle pictures, one in
// each box of its control array Picture1 (0 to 49). One instance for the whole run, created on
// first use; every picture is decoded then.
#pragma once

#include <ControlArray.h>
#include <Form.h>
#include <PictureBox.h>

class frmImages : public rt::Form {
public:
    static frmImages& instance();
    // How many library windows this run has created (never more than one).
    static int instancesCreated();

    rt::ControlArray<rt::PictureBox> Picture1;

private:
    frmImages();
};

// A command button: a window of its own showing a caption. A click on it (the left button
// pressed and released over it) raises its Click event. It is neither the window's default
// button nor its cancel button, so Enter and Escape do not press it. A button on a hidden
// picture box makes its window only when the box is first shown, so that a window does not
// pay at start-up for a panel that shows later.
#pragma once

#include "Control.h"

#include <QMetaObject>

class QPushButton;

namespace rt {

class CommandButton : public Control {
public:
    CommandButton(Form& form, QString name, int index, Surface* container);
    ~CommandButton() override;

    const QString& caption() const noexcept { return caption_; }
    void setCaption(const QString& text);
    const FontSpec& font() const noexcept { return font_; }
    void setFont(const FontSpec& font);

    void setVisible(bool visible) override;
    void setToolTip(const QString& text) override;
    // Its window, or nullptr while it lies on a box that has not been shown yet.
    QWidget* widget() const override;
    bool windowed() const override { return true; }
    void containerShown() override;

protected:
    void geometryChanged() override;
    void pointerChanged() override;

private:
    void makeWindow();

    Surface* parent_;
    QPushButton* button_ = nullptr; // belongs to its parent widget once made
    QMetaObject::Connection clicked_;
    QString caption_;
    FontSpec font_ = defaultFont();
};

} // namespace rt

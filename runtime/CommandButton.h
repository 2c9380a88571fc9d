// A command button: a window of its own showing a caption. A click on it (the left button
// pressed and released over it) raises its Click event. It is neither the window's default
// button nor its cancel button, so Enter and Escape do not press it.
#pragma once

#include "Control.h"

#include <QMetaObject>

class QPushButton;

namespace rt {

class CommandButton : public Control {
public:
    CommandButton(Form& form, QString name, int index, QWidget* parentWidget);
    ~CommandButton() override;

    QString caption() const;
    void setCaption(const QString& text);
    const FontSpec& font() const noexcept { return font_; }
    void setFont(const FontSpec& font);

    void setVisible(bool visible) override;
    void setToolTip(const QString& text) override;
    QWidget* widget() const override;

protected:
    void geometryChanged() override;
    void pointerChanged() override;

private:
    QPushButton* button_; // belongs to its parent widget
    QMetaObject::Connection clicked_;
    FontSpec font_ = defaultFont();
};

} // namespace rt

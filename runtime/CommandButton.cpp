/*
 * Wraps a push button as a run-time control. The control keeps the widget's caption, font,
 * visibility, tooltip, geometry and pointer in step with its own, and passes the widget's click
 * signal on as the Click event.
 */
#include "CommandButton.h"

#include <QPushButton>

namespace rt {

CommandButton::CommandButton(Form& form, QString name, int index, QWidget* parentWidget)
    : Control(form, std::move(name), index), button_(new QPushButton(parentWidget)) {
    button_->setAutoDefault(false);
    button_->setDefault(false);
    button_->setFont(font_.toQFont());
    // The connection is kept so the destructor can cut it. The widget belongs to its parent and
    // can outlive this control, while the lambda holds this.
    clicked_ = QObject::connect(button_, &QPushButton::clicked, [this] { fireClick(); });
    // Its own pointer, so that it never shows the pointer its container shows.
    pointerChanged();
}

CommandButton::~CommandButton() {
    QObject::disconnect(clicked_);
}

QString CommandButton::caption() const {
    return button_->text();
}
void CommandButton::setCaption(const QString& text) {
    button_->setText(text);
}

void CommandButton::setFont(const FontSpec& font) {
    font_ = font;
    button_->setFont(font_.toQFont());
}

void CommandButton::setVisible(bool visible) {
    Control::setVisible(visible);
    button_->setVisible(visible);
}

void CommandButton::setToolTip(const QString& text) {
    Control::setToolTip(text);
    button_->setToolTip(text);
}

QWidget* CommandButton::widget() const {
    return button_;
}

void CommandButton::geometryChanged() {
    button_->setGeometry(pixelRect());
}

void CommandButton::pointerChanged() {
    button_->setCursor(cursor());
}

} // namespace rt

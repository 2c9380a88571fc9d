/*
 * Gives a command button its own push-button widget on the container surface. The widget is made
 * at construction, or later through containerShown when the owning box is not yet visible. Until
 * then, each setter only stores its value, and makeWindow reads those stored values when it builds
 * the widget. The widget's clicked signal leads to fireClick, and the destructor cuts that
 * connection.
 */
#include "CommandButton.h"

#include "Form.h"
#include "Surface.h"

#include <QPushButton>

namespace rt {

CommandButton::CommandButton(Form& form, QString name, int index, Surface* container)
    : Control(form, std::move(name), index), parent_(container) {
    setContainer(container);
    const Control* box = container->owner();
    if (!box || box->visible())
        makeWindow();
}

CommandButton::~CommandButton() {
    QObject::disconnect(clicked_);
}

void CommandButton::makeWindow() {
    // makeWindow also runs from containerShown, which can come after the constructor has already
    // made the widget.
    if (button_)
        return;
    button_ = new QPushButton(caption_, parent_);
    button_->setAutoDefault(false);
    button_->setDefault(false);
    button_->setFont(font_.toQFont());
    button_->setToolTip(toolTip());
    button_->setGeometry(pixelRect());
    button_->setVisible(visible());
    clicked_ = QObject::connect(button_, &QPushButton::clicked, [this] { fireClick(); });
    // Its own pointer, so that it never shows the pointer its container shows.
    button_->setCursor(cursor());
    // Stacked as its place in the layout says: under the windows listed before it.
    QWidget* above = nullptr;
    // Walks the form's controls in creation order up to this one, so the last earlier window on
    // the same parent ends up in above. The new button goes just under it, which matches
    // Form::restack, where earlier controls lie on top. When there is no such window, the button
    // is the first one and is raised.
    for (const auto& c : form().controls()) {
        if (c.get() == this)
            break;
        if (QWidget* w = c->widget(); w && w->parentWidget() == parent_)
            above = w;
    }
    if (above)
        button_->stackUnder(above);
    else
        button_->raise();
}

void CommandButton::containerShown() {
    makeWindow();
}

void CommandButton::setCaption(const QString& text) {
    caption_ = text;
    if (button_)
        button_->setText(text);
}

void CommandButton::setFont(const FontSpec& font) {
    font_ = font;
    if (button_)
        button_->setFont(font_.toQFont());
}

void CommandButton::setVisible(bool visible) {
    Control::setVisible(visible);
    if (button_)
        button_->setVisible(visible);
}

void CommandButton::setToolTip(const QString& text) {
    Control::setToolTip(text);
    if (button_)
        button_->setToolTip(text);
}

QWidget* CommandButton::widget() const {
    return button_;
}

void CommandButton::geometryChanged() {
    if (button_)
        button_->setGeometry(pixelRect());
}

void CommandButton::pointerChanged() {
    if (button_)
        button_->setCursor(cursor());
}

} // namespace rt

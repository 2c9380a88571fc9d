/*
 * Builds a window from a JSON layout file. The constructor sets up the top-level surface's frame,
 * colour, caption, bounds and icon, then build walks the controls array, descending into each
 * picture box's own surface. makeControl turns one entry into a control by its kind, and a shared
 * map loads a picture once for all entries naming it. controls_ ends up in layout order with each
 * box before its contents, and both restack and CommandButton's stacking rely on that order.
 */
#include "Form.h"

#include "AutoDrag.h"
#include "CommandButton.h"
#include "Control.h"
#include "Dispatch.h"
#include "Image.h"
#include "Label.h"
#include "Line.h"
#include "PictureBox.h"
#include "PictureClip.h"
#include "Screen.h"
#include "Shape.h"
#include "Surface.h"
#include "X11Window.h"

#include <QFile>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>

namespace rt {

namespace {

// A string is read as hexadecimal, so "8000000F" gives the button-face system colour, and a number
// is taken as it is. Anything else, including a missing key, gives the fallback; a string that is
// not hexadecimal fails with error 380.
OleColor colourOf(const QJsonValue& v, OleColor fallback) {
    if (v.isString()) {
        bool ok = false;
        const uint value = v.toString().toUInt(&ok, 16);
        if (!ok)
            throw RuntimeError(380, QStringLiteral("Invalid property value: colour %1").arg(v.toString()));
        return value;
    }
    return v.isDouble() ? static_cast<OleColor>(v.toDouble()) : fallback;
}

FontSpec fontOf(const QJsonValue& v) {
    if (!v.isObject())
        return defaultFont();
    const QJsonObject o = v.toObject();
    FontSpec f;
    f.name = o.value("name").toString();
    f.size = o.value("size").toDouble(8.25);
    f.bold = o.value("bold").toBool();
    f.italic = o.value("italic").toBool();
    f.underline = o.value("underline").toBool();
    f.strikethrough = o.value("strikethrough").toBool();
    // A bold font with no weight gets 700, any other font 400.
    f.weight = o.value("weight").toInt(f.bold ? 700 : 400);
    f.charset = o.value("charset").toInt(0);
    return f;
}

// A layout's picture, loaded once however many controls show it.
const Picture& pictureFor(const QString& path, std::map<QString, Picture>& pictures) {
    auto it = pictures.find(path);
    if (it == pictures.end())
        it = pictures.emplace(path, loadPicture(path)).first;
    return it->second;
}

QJsonObject readLayout(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError::fileNotFound(path);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // A valid document whose top level is not an object fails here too.
    if (!doc.isObject())
        throw RuntimeError::invalidFileFormat(QStringLiteral("%1: %2").arg(path, error.errorString()));
    return doc.object();
}

} // namespace

Form::Form(const QString& layoutPath) : layout_(readLayout(layoutPath)) {
    name_ = layout_.value("name").toString();
    surface_ = std::make_unique<Surface>(*this, nullptr, nullptr);
    // borderStyle 0 gives a frameless window; a missing value counts as 2 and keeps the frame.
    surface_->setWindowFlags(Qt::Window | (layout_.value("borderStyle").toInt(2) == 0 ? Qt::FramelessWindowHint
                                                                                     : Qt::WindowFlags()));
    surface_->setBackColor(colourOf(layout_.value("backColor"), SystemColor::ButtonFace));
    surface_->setWindowTitle(layout_.value("caption").toString());
    surface_->setGeometry(Screen::toPixelsX(layout_.value("left").toDouble()),
                          Screen::toPixelsY(layout_.value("top").toDouble()),
                          Screen::toPixelsX(layout_.value("width").toDouble()),
                          Screen::toPixelsY(layout_.value("height").toDouble()));
    if (const QString icon = layout_.value("icon").toString(); !icon.isEmpty()) {
        icon_ = loadPicture(icon);
        surface_->setWindowIcon(QIcon(icon_->pixmap()));
    }
    autoDrag_ = std::make_unique<AutoDrag>(*this);
    // The map lives only for this build, so pictures are shared among this form's controls but
    // loaded again by another form.
    PictureMap pictures;
    build(layout_.value("controls").toArray(), surface_.get(), pictures);
}

Form::~Form() {
    // Both are released here, in this order, so they go before any other member of the form, the
    // surface among them.
    autoDrag_.reset();
    controls_.clear();
}

QWidget& Form::window() const { return *surface_; }

std::unique_ptr<Control> Form::makeControl(const QJsonObject& o, Surface* container, PictureMap& pictures) {
    const QString kind = o.value("kind").toString();
    const QString name = o.value("name").toString();
    // An index of -1 marks a control outside an array; a missing left, top, width or height counts
    // as 0 twips.
    const int index = o.value("index").toInt(-1);
    const double left = o.value("left").toDouble(), top = o.value("top").toDouble();
    const double width = o.value("width").toDouble(), height = o.value("height").toDouble();
    const QString picture = o.value("picture").toString();
    if (kind == "PictureBox") {
        auto box = std::make_unique<PictureBox>(*this, name, index, container);
        box->setBackColor(colourOf(o.value("backColor"), SystemColor::ButtonFace));
        box->setForeColor(colourOf(o.value("foreColor"), SystemColor::ButtonText));
        box->setFont(fontOf(o.value("font")));
        box->setSunkenBorder(o.value("borderStyle").toInt(1) == 1);
        box->setAutoRedraw(o.value("autoRedraw").toBool());
        box->setFontTransparent(o.value("fontTransparent").toBool(true));
        box->setBounds(left, top, width, height);
        box->setDragMode(o.value("dragMode").toInt(DragManual));
        if (!picture.isEmpty())
            box->setPicture(pictureFor(picture, pictures));
        // autoSize is set last, once the box already has its bounds and picture.
        box->setAutoSize(o.value("autoSize").toBool());
        return box;
    }
    if (kind == "Label") {
        auto label = std::make_unique<Label>(*this, name, index);
        label->setContainer(container); // a label on a hidden box is measured when the box shows
        label->setBounds(left, top, width, height);
        label->setFont(fontOf(o.value("font")));
        label->setForeColor(colourOf(o.value("foreColor"), SystemColor::ButtonText));
        label->setBackColor(colourOf(o.value("backColor"), SystemColor::ButtonFace));
        label->setTransparent(o.value("backStyle").toInt(1) == 0);
        label->setCaption(o.value("caption").toString());
        label->setAutoSize(o.value("autoSize").toBool());
        return label;
    }
    if (kind == "Line") {
        auto line = std::make_unique<Line>(*this, name, index);
        line->setEnds(o.value("x1").toDouble(), o.value("y1").toDouble(), o.value("x2").toDouble(),
                      o.value("y2").toDouble());
        line->setBorderColor(colourOf(o.value("borderColor"), SystemColor::WindowText));
        line->setBorderWidth(o.value("borderWidth").toInt(1));
        return line;
    }
    if (kind == "Shape") {
        auto shape = std::make_unique<Shape>(*this, name, index);
        shape->setBounds(left, top, width, height);
        shape->setFillColor(colourOf(o.value("fillColor"), 0));
        // fillStyle 0 gives a solid fill; a missing value counts as 1, which leaves the shape
        // unfilled.
        shape->setFilled(o.value("fillStyle").toInt(1) == 0);
        shape->setBorderColor(colourOf(o.value("borderColor"), SystemColor::WindowText));
        return shape;
    }
    if (kind == "Image") {
        auto image = std::make_unique<Image>(*this, name, index);
        image->setBounds(left, top, width, height);
        if (!picture.isEmpty())
            image->setPicture(pictureFor(picture, pictures));
        return image;
    }
    if (kind == "CommandButton") {
        auto button = std::make_unique<CommandButton>(*this, name, index, container);
        button->setFont(fontOf(o.value("font")));
        button->setCaption(o.value("caption").toString());
        button->setBounds(left, top, width, height);
        return button;
    }
    // A PictureClip takes its saved state as hexadecimal text turned into bytes, and gets no
    // bounds or container.
    if (kind == "PictureClip")
        return std::make_unique<PictureClip>(*this, name,
                                             QByteArray::fromHex(o.value("state").toString().toLatin1()));
    // An unknown kind fails, naming the kind and this form.
    throw RuntimeError::componentMissing(QStringLiteral("%1 (in the layout of %2)").arg(kind, name_));
}

void Form::build(const QJsonArray& entries, Surface* container, PictureMap& pictures) {
    for (const QJsonValue& entry : entries) {
        const QJsonObject o = entry.toObject();
        // The control is stored before its children are built, so a box comes before its contents
        // in creation order.
        Control* control = controls_.emplace_back(makeControl(o, container, pictures)).get();
        if (dynamic_cast<PictureClip*>(control))
            continue; // no screen presence
        control->setVisible(o.value("visible").toBool(true));
        control->setToolTip(o.value("toolTip").toString());
        control->setTabIndex(o.value("tabIndex").toInt());
        control->setContainer(container);
        // A picture box gets its children built onto its own surface. Any other control without a
        // window of its own is listed on the container to be drawn there.
        if (auto* box = dynamic_cast<PictureBox*>(control))
            build(o.value("controls").toArray(), &box->surface(), pictures);
        else if (!control->windowed())
            container->addDrawn(control);
    }
    // Each container is restacked once, after all its entries, nested boxes included, are built.
    restack(container);
}

void Form::restack(Surface* container) {
    // The first control created lies on top: raise the windows from the last one up.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (QWidget* w = (*it)->widget(); w && w->parentWidget() == container)
            w->raise();
}

Control* Form::find(const QString& name, int index) const {
    // With a negative index the first control of that name is returned; a name the form lacks
    // gives null.
    for (const auto& c : controls_)
        if (c->name() == name && (index < 0 || c->index() == index))
            return c.get();
    return nullptr;
}

const QString& Form::nameOf(const Control& c) { return c.name(); }
int Form::indexOf(const Control& c) { return c.inArray() ? c.index() : -1; }

const ControlEvents* Form::eventsFor(const QString& name) const {
    const auto it = events_.find(name);
    return it == events_.end() ? nullptr : &it->second;
}

void Form::load() {
    dispatch(name_ + QStringLiteral("_Load"), [&] { Form_Load(); });
}

void Form::fireResize() {
    dispatch(name_ + QStringLiteral("_Resize"), [&] { Form_Resize(); });
}

void Form::show() {
    // Fixing the size at its current value keeps the user from resizing the window.
    surface_->setFixedSize(surface_->size());
    surface_->winId(); // the native window must exist to carry the hints before it maps
    nameWindow(surface_->windowHandle(), surface_->windowTitle());
    if (!layout_.value("showInTaskbar").toBool(true))
        markSkipTaskbar(surface_->windowHandle());
    surface_->show();
    // The window comes up active, as a program's first window does on the classic desktop. A
    // window manager would not activate it on its own: it gives no focus to a new window kept
    // off the task bar, and the toolkit shows tool tips only in the active window. It is only a
    // request: the window manager still decides, as it does for any window.
    surface_->activateWindow();
}

// The inner size in twips, converted back from the surface's pixel size.
double Form::scaleWidth() const { return Screen::fromPixelsX(surface_->width()); }
double Form::scaleHeight() const { return Screen::fromPixelsY(surface_->height()); }

} // namespace rt

// A window built from its layout data: every control in stacking order with its stored
// settings. Subclasses are the game's windows; they bind their handlers and controls by name.
#pragma once

#include "ControlArray.h"
#include "ControlEvents.h"
#include "Font.h"
#include "Picture.h"
#include "RuntimeError.h"

#include <QJsonObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace rt {

class AutoDrag;
class Control;
class Surface;

class Form {
public:
    // Builds the window, hidden, with every control of the layout stored at layoutPath. A
    // layout that is missing or damaged fails with a run-time error (53 missing, 321 not a
    // layout, 339 a kind of control the run time does not know, 380 a bad setting), so that a
    // handler in skip-and-continue mode goes on past it.
    explicit Form(const QString& layoutPath);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const noexcept { return name_; }
    Surface& surface() const noexcept { return *surface_; }
    QWidget& window() const;

    // The window's handlers; the run time calls them through load() and on resizing.
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    void load();
    void fireResize();

    // Shows the window at its stored position, as a borderless window without a task-bar
    // entry where the layout asks for one, and asks for it to become the active window.
    void show();

    // The inner size in twips.
    double scaleWidth() const;
    double scaleHeight() const;

    // Controls by name. A name the layout lacks fails with error 730.
    Control* find(const QString& name, int index = -1) const;
    template <typename T> T& control(const QString& name) const {
        auto* c = dynamic_cast<T*>(find(name));
        if (!c)
            throw RuntimeError::controlNotFound(name_ + QLatin1Char('.') + name);
        return *c;
    }
    template <typename T> ControlArray<T> array(const QString& name) const {
        ControlArray<T> result;
        for (const auto& c : controls_)
            if (auto* member = dynamic_cast<T*>(c.get()); member && nameOf(*c) == name && indexOf(*c) >= 0)
                result.add(static_cast<std::int16_t>(indexOf(*c)), member);
        if (result.count() == 0)
            throw RuntimeError::controlNotFound(name_ + QLatin1Char('.') + name);
        return result;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const noexcept { return controls_; }

    ControlEvents& events(const QString& name) { return events_[name]; }
    const ControlEvents* eventsFor(const QString& name) const;

    AutoDrag& autoDrag() const noexcept { return *autoDrag_; }
    const Picture& icon() const noexcept { return icon_; }
    const QJsonObject& layout() const noexcept { return layout_; }

private:
    static const QString& nameOf(const Control& c);
    static int indexOf(const Control& c);
    // The layout's pictures by their resource path, loaded as the controls that show them are
    // made; controls that name the same picture share it.
    using PictureMap = std::map<QString, Picture>;
    std::unique_ptr<Control> makeControl(const QJsonObject& entry, Surface* container, PictureMap& pictures);
    void build(const QJsonArray& controls, Surface* container, PictureMap& pictures);
    void restack(Surface* container);

    QString name_;
    QJsonObject layout_;
    std::unique_ptr<Surface> surface_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<QString, ControlEvents> events_;
    std::unique_ptr<AutoDrag> autoDrag_;
    Picture icon_;
};

} // namespace rt

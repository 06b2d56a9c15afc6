#include "platform/ui/controls/Accessibility.h"

#include "platform/ui/controls/Control.h"
#include "platform/ui/text/TextInput.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace parvelo::ui {

namespace {

constexpr auto roleProperty = "parveloAccessibleRole";
constexpr auto concealedProperty = "parveloConcealedFromReaders";
constexpr auto valueProperty = "parveloAccessibleValue";
constexpr auto confinementProperty = "parveloReadersConfinedTo";
constexpr auto standInProperty = "parveloStandsInFor";

/// The helper of that kind that the owner holds. Our helpers have no meta-object of their own, so Qt's search by type
/// would take any child for one.
template <class Helper>
Helper* helperOf(const QObject& owner)
{
    for (QObject* child : owner.children()) {
        if (auto* helper = dynamic_cast<Helper*>(child)) {
            return helper;
        }
    }
    return nullptr;
}

bool isFadedOut(const QWidget& widget)
{
    const auto* view = dynamic_cast<const View*>(&widget);
    return view && view->isFadedOut();
}

bool isCovered(const QWidget& widget);

/// Itself concealed, faded out or covered, whatever is around it.
bool isConcealed(const QWidget& widget)
{
    return widget.property(concealedProperty).toBool() || isFadedOut(widget) || isCovered(widget);
}

/// The child of the window to which assistive tools are kept now, if any.
QWidget* confinement(const QWidget& window)
{
    auto* child = window.property(confinementProperty).value<QPointer<QWidget>>().data();
    return child && child->isVisible() ? child : nullptr;
}

/// The control that the widget stands for, if any.
Control* coveringControl(const QWidget& widget)
{
    return widget.property(standInProperty).value<QPointer<Control>>().data();
}

/// The part of a widget that shows in its window, where no widget around it cuts it off, in the window's coordinates.
QRect shownArea(const QWidget& widget, const QWidget& window)
{
    QRect area(widget.mapTo(&window, QPoint()), widget.size());
    for (const QWidget* around = widget.parentWidget(); around && around != &window; around = around->parentWidget()) {
        area &= QRect(around->mapTo(&window, QPoint()), around->size());
    }
    return area & window.rect();
}

/// Itself concealed or faded out, whatever covers it.
bool isOutOfReadersReach(const QWidget& widget)
{
    return widget.property(concealedProperty).toBool() || isFadedOut(widget);
}

/// Concealed or faded out, itself or through one around it in its window, whatever covers it.
bool isKeptFromReaders(const QWidget& widget)
{
    for (const QWidget* around = &widget; around; around = around->isWindow() ? nullptr : around->parentWidget()) {
        if (isOutOfReadersReach(*around)) {
            return true;
        }
    }
    return false;
}

std::vector<QWidget*> childWidgets(const QWidget& widget)
{
    std::vector<QWidget*> children;
    for (QObject* child : widget.children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
            children.push_back(static_cast<QWidget*>(child));
        }
    }
    return children;
}

/// Whether the middle of what shows of the widget, where a click on it lands, lies in the area, and so does that of
/// each widget inside it that shows to readers.
bool liesUnder(const QWidget& widget, const QWidget& window, const QRect& area)
{
    const QRect shown = shownArea(widget, window);
    if (shown.isEmpty()) {
        return true;
    }
    if (!area.contains(shown.center())) {
        return false;
    }
    return std::ranges::all_of(childWidgets(widget), [&](const QWidget* child) {
        return !child->isVisible() || isOutOfReadersReach(*child) || liesUnder(*child, window, area);
    });
}

/// What a widget that stands over others keeps from assistive tools. It is worked out when they ask, at most once a
/// turn of the event loop and again after the widget has shown, hidden, moved or faded; they are told of each widget
/// that this takes from them or gives back.
class ReaderCover final : public QObject {
public:
    explicit ReaderCover(QWidget& cover)
        : QObject(&cover)
        , m_cover(&cover)
    {
        cover.installEventFilter(this);
        std::erase(all(), nullptr);
        all().emplace_back(this);
        changed();
    }

    ~ReaderCover() override
    {
        // The cover may be on its way out already, and with it the window: what it covered is told of once all that
        // has gone.
        if (m_told.empty() || !QAccessible::isActive() || !QCoreApplication::instance()) {
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [told = m_told] {
                for (const QPointer<QWidget>& widget : told) {
                    if (widget && !isHiddenFromReaders(*widget)) {
                        announceReaderVisibility(*widget, true);
                    }
                }
            },
            Qt::QueuedConnection);
    }

    static std::vector<QPointer<ReaderCover>>& all()
    {
        static std::vector<QPointer<ReaderCover>> covers;
        return covers;
    }

    [[nodiscard]] QWidget* cover() const { return m_cover; }

    /// Itself, not through a widget around it.
    [[nodiscard]] bool covers(const QWidget& widget) const
    {
        return std::ranges::find(covered(), &widget) != covered().end();
    }

    /// Its place, its stacking or whether it shows may have changed.
    void changed()
    {
        m_covered.reset();
        if (!std::exchange(m_isTellingDue, true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_isTellingDue = false;
                    tell();
                },
                Qt::QueuedConnection);
        }
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange: changed(); break;
        default: break;
        }
        return false;
    }

    const std::vector<QPointer<QWidget>>& covered() const
    {
        if (!m_covered) {
            m_covered = findCovered();
            // What lies under it may move without its knowing.
            QMetaObject::invokeMethod(
                const_cast<ReaderCover*>(this), [this] { m_covered.reset(); }, Qt::QueuedConnection);
        }
        return *m_covered;
    }

    /// The widgets stacked below the cover, on the way from its window down to it, that lie under it: each is taken
    /// whole, and one that does not lie under it is looked into.
    std::vector<QPointer<QWidget>> findCovered() const
    {
        std::vector<QPointer<QWidget>> found;
        // A cover on a screen below another, or out of sight, covers nothing that a reader could still find.
        if (!m_cover || !m_cover->isVisible() || isKeptFromReaders(*m_cover)) {
            return found;
        }
        const QWidget& window = *m_cover->window();
        const QRect area = shownArea(*m_cover, window);
        if (area.isEmpty()) {
            return found;
        }
        std::vector<QWidget*> way;
        for (QWidget* step = m_cover; step && step != &window; step = step->parentWidget()) {
            way.push_back(step);
        }
        const QWidget* around = &window;
        for (QWidget* step : way | std::views::reverse) {
            // The others are out of the readers' reach already.
            if (confinement(*around) != step) {
                for (QWidget* child : childWidgets(*around)) {
                    if (child == step) {
                        break;
                    }
                    collectCovered(*child, window, area, found);
                }
            }
            around = step;
        }
        return found;
    }

    static void collectCovered(QWidget& widget, const QWidget& window, const QRect& area,
                               std::vector<QPointer<QWidget>>& found)
    {
        // What readers cannot find anyway, such as a screen below the one on show, is neither taken nor given back.
        if (!widget.isVisible() || isOutOfReadersReach(widget) || !shownArea(widget, window).intersects(area)) {
            return;
        }
        if (liesUnder(widget, window, area)) {
            found.emplace_back(&widget);
            return;
        }
        for (QWidget* child : childWidgets(widget)) {
            collectCovered(*child, window, area, found);
        }
    }

    void tell()
    {
        if (!QAccessible::isActive()) {
            m_told.clear();
            return;
        }
        const std::vector<QPointer<QWidget>> now = covered();
        for (const QPointer<QWidget>& widget : now) {
            if (widget && std::ranges::find(m_told, widget) == m_told.end()) {
                announceReaderVisibility(*widget, false);
            }
        }
        // One that something else keeps from them, such as a screen that has come over them all, stays away.
        for (const QPointer<QWidget>& widget : std::exchange(m_told, {})) {
            if (widget && std::ranges::find(now, widget) == now.end() && !isHiddenFromReaders(*widget)) {
                announceReaderVisibility(*widget, true);
            }
        }
        m_told = now;
    }

    QPointer<QWidget> m_cover;
    mutable std::optional<std::vector<QPointer<QWidget>>> m_covered;
    std::vector<QPointer<QWidget>> m_told;
    bool m_isTellingDue = false;
};

bool isCovered(const QWidget& widget)
{
    return std::ranges::any_of(ReaderCover::all(),
                               [&](const QPointer<ReaderCover>& cover) { return cover && cover->covers(widget); });
}

/// Tells assistive tools of the stand-in's focus once the covering control has taken the keys, after Qt has told them
/// of the control's.
class StandInFocus final : public QObject {
public:
    StandInFocus(QWidget& standIn, Control& control)
        : QObject(&control)
        , m_standIn(&standIn)
    {
        control.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            QMetaObject::invokeMethod(
                this,
                [this, watched] {
                    auto* control = static_cast<QWidget*>(watched);
                    if (m_standIn && control->hasFocus() && coveringControl(*m_standIn) == control) {
                        QAccessibleEvent focus(m_standIn, QAccessible::Focus);
                        QAccessible::updateAccessibility(&focus);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

    QPointer<QWidget> m_standIn;
};

/// A reader reads an input's text as it shows, a secure one as its dots, and moves its caret and selection.
class AccessibleText : public QAccessibleTextInterface {
public:
    explicit AccessibleText(TextInput& input)
        : m_input(input)
    {
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const TextRange range = m_input.selectedRange();
        const bool exists = selectionIndex == 0 && !range.isEmpty();
        *startOffset = exists ? range.location : 0;
        *endOffset = exists ? range.end() : 0;
    }

    int selectionCount() const override { return m_input.selectedRange().isEmpty() ? 0 : 1; }
    void addSelection(int startOffset, int endOffset) override { m_input.select(startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            m_input.setCaretPosition(m_input.caretPosition());
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            m_input.select(startOffset, endOffset);
        }
    }

    int cursorPosition() const override { return m_input.caretPosition(); }
    void setCursorPosition(int position) override { m_input.setCaretPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = shownText();
        const auto end = endOffset < 0 ? shown.size() : std::min<qsizetype>(endOffset, shown.size());
        return startOffset < 0 || startOffset > end ? QString() : shown.mid(startOffset, end - startOffset);
    }

    int characterCount() const override { return static_cast<int>(shownText().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect start = m_input.caretRect(offset);
        const QRect end = m_input.caretRect(offset + 1);
        const QRect character(start.topLeft(), QPoint(std::max(start.left(), end.left() - 1), start.bottom()));
        return QRect(m_input.mapToGlobal(character.topLeft()), character.size());
    }

    /// The last position on the point's line whose caret lies left of it.
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = m_input.mapFromGlobal(point);
        if (!m_input.rect().contains(local)) {
            return -1;
        }
        int found = 0;
        const int count = characterCount();
        for (int position = 0; position < count; ++position) {
            const QRect caret = m_input.caretRect(position);
            if (caret.top() <= local.y() && local.y() <= caret.bottom() && caret.left() <= local.x()) {
                found = position;
            }
        }
        return found;
    }

    void scrollToSubstring(int startIndex, int) override { m_input.setCaretPosition(startIndex); }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QString shownText() const { return m_input.inputMethodQuery(Qt::ImSurroundingText).toString(); }

    TextInput& m_input;
};

class AccessibleView final : public QAccessibleWidget {
public:
    /// Without a role of its own, a view is a plain part of its window, or a window, as it is now: it may have been
    /// made without a parent.
    explicit AccessibleView(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Client)
    {
        if (auto* input = dynamic_cast<TextInput*>(widget)) {
            m_text.emplace(*input);
        }
    }

    /// As the widget has it now: a row of a list may become a choice once it is filled in.
    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(roleProperty);
        if (role.isValid()) {
            return static_cast<QAccessible::Role>(role.toInt());
        }
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    /// A control that is a choice is checked while it is selected, as its tick shows.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const Control* choice = control(); choice && isChoice(role())) {
            state.checkable = true;
            state.checked = choice->isSelected();
        }
        if (const Control* covering = coveringControl(*widget()); covering && acceptsInteraction(*covering)) {
            state.focusable = true;
            state.focused = covering->hasFocus();
        } else if (m_text && !acceptsInteraction(*widget())) {
            // It takes neither typing nor a press, as a field filled in for the customer that cannot be changed.
            state.readOnly = true;
        }
        // A label without words, such as a title not yet given or a placeholder of a filled field, is nothing to read.
        const bool isWordless = role() == QAccessible::StaticText && widget()->accessibleName().isEmpty();
        if (isWordless || isHiddenFromReaders(*widget())) {
            state.invisible = true;
            state.focusable = false;
            state.focused = false;
        }
        return state;
    }

    int childCount() const override
    {
        if (isConcealed(*widget())) {
            return 0;
        }
        return confinement(*widget()) ? 1 : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        if (isConcealed(*widget())) {
            return nullptr;
        }
        if (QWidget* only = confinement(*widget())) {
            return index == 0 ? QAccessible::queryAccessibleInterface(only) : nullptr;
        }
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (isConcealed(*widget())) {
            return -1;
        }
        if (QWidget* only = confinement(*widget())) {
            return child && child->object() == only ? 0 : -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (isConcealed(*widget())) {
            return nullptr;
        }
        QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
        const QWidget* only = confinement(*widget());
        return !only || (found && found->object() == only) ? found : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && m_text) {
            return static_cast<QAccessibleTextInterface*>(&*m_text);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && role() == QAccessible::EditableText) {
            return widget()->inputMethodQuery(Qt::ImSurroundingText).toString();
        }
        if (kind == QAccessible::Value) {
            return widget()->property(valueProperty).toString();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() + (control() ? QStringList{pressAction()} : QStringList());
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
        } else if (Control* pressed = control(); pressed && acceptsInteraction(*pressed)) {
            pressed->tap();
        }
    }

private:
    /// Its own, or the one that covers it while that takes taps.
    Control* control() const
    {
        Control* covering = coveringControl(*widget());
        if (covering && acceptsInteraction(*covering)) {
            return covering;
        }
        return dynamic_cast<Control*>(widget());
    }

    static bool isChoice(QAccessible::Role role)
    {
        return role == QAccessible::RadioButton || role == QAccessible::CheckBox;
    }

    std::optional<AccessibleText> m_text;
};

/// Qt asks for every object that a reader may meet, the web engine's too, whose classes are built without type
/// information: the sanitizer cannot tell their type, so it is not asked here, and a widget is known by its flag alone.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    auto* widget = object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    if (widget
        && (widget->property(roleProperty).isValid() || dynamic_cast<View*>(widget)
            || widget->property(concealedProperty).isValid() || widget->property(valueProperty).isValid()
            || widget->property(confinementProperty).isValid() || widget->property(standInProperty).isValid())) {
        return new AccessibleView(widget);
    }
    return nullptr;
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    QAccessible::installFactory(makeInterface);
    widget.setProperty(roleProperty, static_cast<int>(role));
}

void setAccessibleValue(QWidget& widget, const QString& value)
{
    QAccessible::installFactory(makeInterface);
    widget.setProperty(valueProperty, value);
}

void setStandInForReaders(QWidget& widget, Control* control)
{
    QAccessible::installFactory(makeInterface);
    Control* was = coveringControl(widget);
    if (was == control) {
        return;
    }
    if (was) {
        setConcealedFromReaders(*was, false);
        delete helperOf<StandInFocus>(*was);
    }
    widget.setProperty(standInProperty, QVariant::fromValue(QPointer<Control>(control)));
    if (control) {
        setConcealedFromReaders(*control, true);
        new StandInFocus(widget, *control);
    }
}

void setConcealedFromReaders(QWidget& widget, bool concealed)
{
    QAccessible::installFactory(makeInterface);
    const QVariant was = widget.property(concealedProperty);
    widget.setProperty(concealedProperty, concealed);
    if (was.toBool() != concealed) {
        announceReaderVisibility(widget, !concealed);
    }
}

void setCoversForReaders(QWidget& cover, bool covers)
{
    QAccessible::installFactory(makeInterface);
    ReaderCover* existing = helperOf<ReaderCover>(cover);
    if (covers && !existing) {
        new ReaderCover(cover);
    } else if (!covers) {
        delete existing;
    }
}

void confineReadersTo(QWidget& window, QWidget* child)
{
    QAccessible::installFactory(makeInterface);
    if (window.property(confinementProperty).value<QPointer<QWidget>>() == child) {
        return;
    }
    // Qt keeps the interface that it made for the host's window, which lists every child: ours takes its place, in the
    // role that it had.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&window);
    const bool isOurs = dynamic_cast<AccessibleView*>(made) != nullptr;
    if (made && !isOurs && !window.property(roleProperty).isValid()) {
        window.setProperty(roleProperty, static_cast<int>(made->role()));
    }
    window.setProperty(confinementProperty, QVariant::fromValue(QPointer<QWidget>(child)));
    if (made && !isOurs) {
        if (QAccessible::isActive()) {
            QAccessibleEvent gone(&window, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        if (QAccessible::isActive()) {
            QAccessibleEvent anew(&window, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&anew);
        }
    }
    for (QObject* object : window.children()) {
        auto* other = object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
        if (other && other != child && !other->isWindow()) {
            announceReaderVisibility(*other, child == nullptr);
        }
    }
}

bool isHiddenFromReaders(const QWidget& widget)
{
    if (!widget.isVisible()) {
        return true;
    }
    for (const QWidget* around = &widget; around; around = around->parentWidget()) {
        if (isConcealed(*around)) {
            return true;
        }
    }
    return false;
}

void describeViewsToReaders()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceReaderVisibility(QWidget& widget, bool visible)
{
    // What a widget covers comes and goes with it.
    for (const QPointer<ReaderCover>& cover : ReaderCover::all()) {
        if (cover && cover->cover() && (cover->cover() == &widget || widget.isAncestorOf(cover->cover()))) {
            cover->changed();
        }
    }
    if (!QAccessible::isActive() || !widget.isVisible()) {
        return;
    }
    QAccessibleEvent event(&widget, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

} // namespace parvelo::ui

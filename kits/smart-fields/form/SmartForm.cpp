/*
 * Lays out the modules of the data source in rows and moves the editing from one to the next. The
 * rows are built once, in the constructor, while later questions about order, validity and the
 * last field read the data source afresh through allModules. The next button leads through
 * performNextAction, which tries a further step inside the current module, then the next editable
 * module, and then finish. Callbacks handed to others are tied to m_lifetime, so they do nothing
 * once the form is being destroyed.
 */
#include "kits/smart-fields/form/SmartForm.h"

#include "kits/design/layout/Column.h"
#include "kits/smart-fields/form/contract/IStepable.h"
#include "kits/smart-fields/formatting/BRFLocalizable.h"

#include <QBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

namespace parvelo::fields {

namespace {

/// A weak reference to an object that no `std::shared_ptr` owns.
template <class Role>
std::weak_ptr<Role> weakReference(Role* object, const Lifetime& lifetime)
{
    // The aliasing constructor shares the lifetime's control block but points to the object. The
    // resulting weak reference expires with the lifetime, and locking it never makes anyone the
    // owner of the object.
    return std::shared_ptr<Role>(lifetime.watch().lock(), object);
}

bool isEditable(const ISmartFieldModule& module)
{
    return !module.view()->isWithdrawn() && !module.isDisabled();
}

std::shared_ptr<ISmartFieldModule> moduleAfter(FieldModules::const_iterator current, const FieldModules& modules)
{
    // The search starts past the current module and does not wrap round, so null means that no
    // later field can be edited. The current iterator must not be the end, which callers check
    // first.
    const auto next =
        std::find_if(std::next(current), modules.end(), [](const auto& module) { return isEditable(*module); });
    return next == modules.end() ? nullptr : *next;
}

bool isOnLastStep(const ISmartFieldModule& module)
{
    const auto* steps = dynamic_cast<const IStepable*>(&module);
    // A module without steps counts as being on its last one. An absent current step counts as 0:
    // with three steps the last is 2, so the answer is false, while with a single step it is true.
    return !steps || steps->currentStep().value_or(0) == steps->stepsCount() - 1;
}

bool stepForward(ISmartFieldModule& module)
{
    auto* steps = dynamic_cast<IStepable*>(&module);
    return steps && steps->canStepForward() && steps->stepForward();
}

void applyUpdate(const SmartFormUpdate& update)
{
    for (const auto& field : update.insertedFields) {
        field->view()->slideIn();
    }
    for (const auto& field : update.removedFields) {
        field->view()->slideOut();
    }
}

} // namespace

// The next button is built from containerView(), which reads m_setup, so m_setup has to stay
// declared before m_nextButton.
SmartForm::SmartForm(Setup setup)
    : m_setup(std::move(setup))
    , m_nextButton(containerView())
{
    nextButton().tapBlock = ifAlive(m_lifetime, [this] { performNextAction(); });
    // In a short window the screen's main button may lie where the next button floats; that one stays usable.
    m_nextButton.setKeptClear([this]() -> QWidget* {
        const auto screen = containerViewController();
        return screen ? screen->defaultControl() : nullptr;
    });
    // The last frame is kept because a view attached later, with the keyboard already up, has to
    // be told of it.
    m_keyboardObserver.on({ui::KeyboardEvent::willShow},
                          [this](ui::KeyboardEvent, const auto& info) { m_keyboardFrame = info.endFrame; });
    buildRows();
}

SmartForm::~SmartForm()
{
    // Goes first, so that the modules' references to this form and the pending callbacks expire
    // before the views are taken out.
    m_lifetime.reset();
    // The modules own their views, and may outlive the form.
    for (const QPointer<FieldView>& view : std::as_const(m_fieldViews)) {
        // QWidget deletes its children, so views still inside the form are unparented. One that is
        // already destroyed, or has moved elsewhere, is skipped.
        if (view && isAncestorOf(view)) {
            view->setParent(nullptr);
        }
    }
}

void SmartForm::setStyle(const Style& style)
{
    m_style = style;
    nextButton().apply(style.customNextButtonStyle.value_or(Style::defaultNextButtonStyle()));
}

void SmartForm::setScrollStrategy(std::shared_ptr<SmartFormScrollingDelegate> strategy)
{
    m_scrollDelegate = std::move(strategy);
}

bool SmartForm::validate()
{
    bool isValid = true;
    for (const auto& module : allModules()) {
        // The loop does not stop at the first failure, since each module has to show its own
        // error. Disabled fields are validated too, whereas isComplete passes over them.
        if (!module->view()->isWithdrawn() && !module->validate()) {
            isValid = false;
        }
    }
    return isValid;
}

bool SmartForm::isComplete() const
{
    // A form without editable fields counts as complete, and so does one whose data source is
    // gone.
    return std::ranges::all_of(allModules(),
                               [](const auto& module) { return !isEditable(*module) || module->isComplete(); });
}

bool SmartForm::beginEditing()
{
    const FieldModules modules = allModules();
    const auto editable = [](const auto& module) { return isEditable(*module); };
    auto chosen =
        std::ranges::find_if(modules, [](const auto& module) { return isEditable(*module) && !module->isComplete(); });
    // With two fields, both complete, covering is suitable and nothing is chosen, so the result is
    // false. A single complete field is chosen again, unless isSingleFieldCoveringSuitable is set.
    if (chosen == modules.end() && !isCoveringSuitable()) {
        chosen = std::ranges::find_if(modules, editable);
    }
    return chosen != modules.end() && (*chosen)->view()->becomeFirstResponder();
}

std::shared_ptr<ui::ViewController> SmartForm::containerViewController()
{
    const auto provider = m_setup.containerProvider.lock();
    return provider ? provider->containerViewController() : nullptr;
}

ui::View* SmartForm::containerView()
{
    const auto provider = m_setup.containerProvider.lock();
    return provider ? provider->containerView() : nullptr;
}

void SmartForm::buildRows()
{
    auto* rows = design::makeColumn(this);
    // Set before the early return below, because makeRoomForHints uses m_rows without a null
    // check.
    m_rows = rows;
    const auto dataSource = m_setup.dataSource.lock();
    if (!dataSource) {
        return;
    }
    for (const FieldLayoutType& row : dataSource->layoutModules()) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        rows->addLayout(line);
        for (const auto& module : row.modules) {
            line->addWidget(adopt(*module), 1);
        }
    }
    // Takes any spare height from the rows, but unlike a stretch does not make the form ask for it.
    rows->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred));
    rows->setStretch(rows->count() - 1, 1);
}

// Points the module back at this form, and remembers its view for the destructor, which must
// release it.
FieldView* SmartForm::adopt(ISmartFieldModule& module)
{
    module.setDelegate(weakReference<SmartFieldModuleDelegate>(this, m_lifetime));
    module.setContainerProvider(weakReference<ISmartFieldModuleContainerProvider>(this, m_lifetime));
    m_fieldViews.append(module.view());
    return module.view();
}

FieldModules SmartForm::allModules() const
{
    // Rows [A, B] and [C] give A, B, C, the order in which the next button proceeds. The list is a
    // fresh copy, so callers keep it in a local for as long as they hold iterators into it.
    FieldModules modules;
    if (const auto dataSource = m_setup.dataSource.lock()) {
        for (const FieldLayoutType& row : dataSource->layoutModules()) {
            modules.insert(modules.end(), row.modules.begin(), row.modules.end());
        }
    }
    return modules;
}

void SmartForm::performNextAction()
{
    const FieldModules modules = allModules();
    if (modules.empty()) {
        return;
    }
    m_nextButton.setTitle(BRFLocalizable::Common::Next());
    const auto focused = std::ranges::find_if(modules, &ISmartFieldModule::isActive);
    // When no module is active, the first one stands for the current one.
    const auto current = focused == modules.end() ? modules.begin() : focused;
    // Steps inside a module come before a change of field, so a module with several steps keeps
    // the focus until it cannot go further.
    if (stepForward(**current)) {
        return;
    }
    if (const auto next = moduleAfter(current, modules)) {
        next->view()->becomeFirstResponder();
    } else {
        finish(modules);
    }
}

bool SmartForm::isLastInput(const ISmartFieldModule& module) const
{
    const FieldModules modules = allModules();
    // Modules are matched by their views, as the list holds shared pointers and the caller has a
    // reference. A module that is not in the form is never the last input.
    const auto current = std::ranges::find(modules, module.view(), &ISmartFieldModule::view);
    return current != modules.end() && !moduleAfter(current, modules) && isOnLastStep(module);
}

void SmartForm::finish(const FieldModules& modules)
{
    m_nextButton.setTitle(BRFLocalizable::Common::Done());
    const auto focused = std::ranges::find_if(modules, &ISmartFieldModule::isActive);
    // Editing is ended before the delegate hears of the finish. m_isActive itself stays as it is.
    if (m_isActive && focused != modules.end()) {
        (*focused)->deactivate();
    }
    if (m_scrollDelegate) {
        m_scrollDelegate->endUserInput();
    }
    if (const auto delegate = m_setup.delegate.lock()) {
        delegate->smartFormDidFinish(*this);
    }
}

void SmartForm::refreshNextButtonTitle(const ISmartFieldModule& module)
{
    const FieldModules modules = allModules();
    const auto current = std::ranges::find(modules, module.view(), &ISmartFieldModule::view);
    if (current == modules.end()) {
        return;
    }
    const bool isLast = !moduleAfter(current, modules) && isOnLastStep(module);
    const QString& title = isLast ? BRFLocalizable::Common::Done() : BRFLocalizable::Common::Next();
    const auto configuration = m_setup.configurationDataSource.lock();
    // A title from the configuration replaces both defaults; without one, the last step of the
    // last editable field shows Done and other places show Next.
    m_nextButton.setTitle(configuration ? configuration->nextButtonTitle().value_or(title) : title);
    // From the last input the next button would only end the editing, beside the screen's main button that sends the
    // form: a second «Готово» that does less. It stays while the input's suggestions may cover that button.
    const auto screen = containerViewController();
    const bool isSuggesting = m_suggestingModule.lock().get() == &module;
    m_nextButton.setStandingDown(isLast && screen && screen->defaultControl() && !isSuggesting);
}

void SmartForm::makeRoomForHints()
{
    for (int index = 0; index < m_rows->count(); ++index) {
        auto* line = qobject_cast<QHBoxLayout*>(m_rows->itemAt(index)->layout());
        // The spacer that buildRows puts at the end has no layout, and is passed over.
        if (!line) {
            continue;
        }
        int room = 0;
        for (const auto& [hint, field] : std::as_const(m_hints)) {
            if (hint && field && line->indexOf(field) >= 0) {
                // The tallest hint decides, as the fields of a row stand side by side: hints of 20
                // and 34 give 34. Without hints the room returns to 0.
                room = std::max(room, hint->height());
            }
        }
        if (line->contentsMargins().bottom() != room) {
            line->setContentsMargins(0, 0, 0, room);
        }
    }
}

SmartFormUpdateCompletion SmartForm::updateCompletion(ISmartFieldModule& module)
{
    // The delegate may call this later, so both the form and the module are held weakly. An empty
    // update changes nothing, not even the title.
    return ifAlive(m_lifetime, [this, weakModule = module.weak_from_this()](const SmartFormUpdate& update) {
        if (update.insertedFields.empty() && update.removedFields.empty()) {
            return;
        }
        applyUpdate(update);
        // Done after the slides, because a field that came or went may change which one is last.
        // If the module is gone, the fields still slide and the title stays.
        if (const auto changed = weakModule.lock()) {
            refreshNextButtonTitle(*changed);
        }
    });
}

} // namespace parvelo::fields

#include "kits/acquiring/ui/presentation/pop-up/PopUpViewContoller.h"

#include "kits/acquiring/ui/presentation/DismissPresented.h"
#include "kits/acquiring/ui/presentation/VerticalSizeClass.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/screens/ResizeWatcher.h"
#include "platform/ui/screens/Window.h"
#include <algorithm>
#include <chrono>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

constexpr int regularTopGap = 34;
constexpr int compactTopGap = 24;
/// How far below its minimum the sheet is pulled before it closes.
constexpr int closingDistance = 44;
constexpr Seconds growthDuration = 300ms;
constexpr Seconds expansionSettlingTime = 300ms;

const QString growthKey = QStringLiteral("growth");

void callAfterSettling(ui::ViewController::Completion completion)
{
    if (completion) {
        DispatchQueue::main().asyncAfter(expansionSettlingTime, std::move(completion));
    }
}

} // namespace

PopUpViewContoller::PopUpViewContoller()
    : m_maxHeight(maximumHeight(ui::screenSize()))
{
}

int PopUpViewContoller::maximumHeight(QSize screen)
{
    const bool isCompact = verticalSizeClassOf(screen) == VerticalSizeClass::compact;
    return screen.height() - (isCompact ? compactTopGap : regularTopGap);
}

void PopUpViewContoller::closeViewController(Completion completion)
{
    const auto navigation = navigationController();
    if (navigation && navigation->viewControllers().size() > 1) {
        m_disappearCompletion = std::move(completion);
        navigation->popViewController(true);
        return;
    }
    dismissFromPresenter(true,
                         [self = shared_from_this(), completion = std::move(completion)] { callIfSet(completion); });
}

bool PopUpViewContoller::expandToFullScreen(ui::Responder* restoring, Completion completion)
{
    if (popupStyle == PopupStyle::bottomSheet) {
        return true;
    }
    if (std::exchange(m_isExpanded, true)) {
        callIfSet(completion);
        return true;
    }
    loadViewIfNeeded();
    m_panGesture->setEnabled(false);
    m_responderToRestore = restoring;

    const auto presenter = presentingViewController();
    if (!presenter || isBeingDismissed()) {
        return true;
    }
    if (const auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(presenter)) {
        pushOnto(navigation, std::move(completion));
    } else {
        presentInNavigation(presenter, std::move(completion));
    }
    return false;
}

void PopUpViewContoller::loadView()
{
    setView(new PopUpView);
}

void PopUpViewContoller::viewDidLoad()
{
    const auto onPan = ifAlive(weak_from_this(), [this](ui::PanGestureRecognizer&) { handlePanGesture(); });
    auto* pan = new ui::PanGestureRecognizer(view(), onPan);
    pan->shouldBegin = [pan] { return pan->isAlong(Qt::Vertical); };
    pan->shouldRecognizeSimultaneouslyWith = [](const ui::GestureRecognizer& other) {
        return dynamic_cast<TableView*>(other.view()) != nullptr;
    };
    m_panGesture = pan;

    tableView()->onKeyboardWillShow =
        ifAlive(weak_from_this(), [this](int height) { return makeRoomForKeyboard(height); });
}

void PopUpViewContoller::viewWillAppear(bool /*animated*/)
{
    m_maxHeight = maximumHeight(screenSize());
    setSheetHeight(currentHeight);
    if (const ui::Window* screen = window()) {
        m_screenWatcher = std::make_unique<ui::ResizeWatcher>(screen->area(), [this] {
            updateHeights();
            updateFirstResponderAccessoryLayout();
        });
    }

    const auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    customView()->hideHandle();
    if (presentingViewController() && navigation->viewControllers().size() == 1) {
        navigationItem().setRightBarButtonItem(
            ui::BarButtonItem::close(ifAlive(weak_from_this(), [this] { closeView(); })));
    }
}

void PopUpViewContoller::viewDidAppear(bool /*animated*/)
{
    if (ui::Responder* responder = std::exchange(m_responderToRestore, nullptr)) {
        // The move may have ended inside the responder's own request for the focus, which cannot be repeated there.
        DispatchQueue::main().async(ifAlive(responder, [responder] { responder->becomeFirstResponder(); }));
    }
    if (currentHeight > m_maxHeight) {
        expandToFullScreen(nullptr);
    }
}

void PopUpViewContoller::viewDidDisappear(bool /*animated*/)
{
    m_screenWatcher.reset();
    callOnce(m_disappearCompletion);
}

void PopUpViewContoller::updateFirstResponderAccessoryLayout()
{
    const ui::Responder* responder = ui::firstResponderIn(view());
    if (!responder) {
        return;
    }
    if (auto* accessory = dynamic_cast<ViewSizeDependenceUITraitCollectionSize*>(responder->inputAccessoryView())) {
        accessory->updateLayout(verticalSizeClassOf(screenSize()));
    }
}

QSize PopUpViewContoller::screenSize() const
{
    const ui::Window* screen = window();
    return screen ? screen->area()->size() : ui::screenSize();
}

void PopUpViewContoller::setSheetHeight(int height)
{
    setPreferredContentSize({view()->width(), std::min(height, m_maxHeight)});
}

void PopUpViewContoller::updateHeights()
{
    m_maxHeight = maximumHeight(screenSize());
    // A window shrinks in many steps, and the height to come back to is the one before the first.
    const int wantedHeight = std::max(currentHeight, lastCurrentHeight.value_or(0));
    if (wantedHeight > m_maxHeight) {
        lastCurrentHeight = wantedHeight;
    }
    currentHeight = std::min(wantedHeight, m_maxHeight);
    setSheetHeight(currentHeight);
}

void PopUpViewContoller::closeView()
{
    closeViewController(ifAlive(weak_from_this(), [this] { callIfSet(cancelCompletion); }));
}

void PopUpViewContoller::handlePanGesture()
{
    switch (m_panGesture->state()) {
    case ui::GestureState::began:
        m_heightAtPanStart = view()->height();
        m_hasPanClosed = false;
        break;
    case ui::GestureState::changed: dragTo(m_heightAtPanStart - qRound(m_panGesture->translation().y())); break;
    case ui::GestureState::ended:
        if (m_maxHeight > currentHeight) {
            currentHeight = preferredContentSize().height();
            lastCurrentHeight = currentHeight;
        }
        break;
    default: break;
    }
}

void PopUpViewContoller::dragTo(int height)
{
    if (m_hasPanClosed) {
        return;
    }
    // On a low screen the sheet rests below its minimum, which a mere touch must not count as a pull.
    const int minHeight = std::min(modalMinHeight, m_maxHeight);
    if (height >= minHeight && height < m_maxHeight) {
        setSheetHeight(height);
    } else if (height > m_maxHeight) {
        expandToFullScreen(ui::firstResponderIn(view()));
    } else if (minHeight - height > closingDistance) {
        m_hasPanClosed = true;
        closeView();
    }
}

void PopUpViewContoller::pushOnto(const std::shared_ptr<ui::NavigationController>& navigation, Completion completion)
{
    const auto push = [self = shared_from_this(), navigation, completion = std::move(completion)] {
        navigation->pushViewController(self, false);
        callAfterSettling(completion);
    };
    dismissPresentedIfNeeded(*this, true,
                             [self = shared_from_this(), push] { self->dismissFromPresenter(false, push); });
}

void PopUpViewContoller::presentInNavigation(const std::shared_ptr<ui::ViewController>& presenter,
                                             Completion completion)
{
    dismissFromPresenter(false, [this, self = shared_from_this(), presenter, completion = std::move(completion)] {
        const auto navigation = std::make_shared<ui::NavigationController>(self);
        navigation->onDismissedByUser = ifAlive(self, [this] { callIfSet(cancelCompletion); });
        presenter->present(navigation, false, [completion] { callAfterSettling(completion); });
    });
}

Seconds PopUpViewContoller::makeRoomForKeyboard(int keyboardHeight)
{
    const QWidget* row = tableView()->rowContaining(ui::firstResponderIn(view()));
    const int neededHeight = tableView()->y() + row->y() + row->height() + keyboardHeight;
    if (navigationController() || neededHeight <= preferredContentSize().height()) {
        return Seconds::zero();
    }
    growTo(neededHeight);
    return growthDuration;
}

void PopUpViewContoller::growTo(int neededHeight)
{
    const auto step = ifAlive(weak_from_this(), [this](double height) { setSheetHeight(qRound(height)); });
    const auto expandIfTooLow = ifAlive(weak_from_this(), [this, neededHeight](bool finished) {
        if (finished && neededHeight > m_maxHeight) {
            expandToFullScreen(ui::firstResponderIn(view()));
        }
    });
    ui::animateValue(view(), growthKey, preferredContentSize().height(), neededHeight,
                     {growthDuration, ui::Curve::easeOut()}, step, expandIfTooLow);
}

} // namespace parvelo::acquiring

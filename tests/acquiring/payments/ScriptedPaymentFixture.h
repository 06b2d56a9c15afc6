/*
 * Builds a payment controller over the scripted acquirer and a manual clock, with recorders for
 * the app-based challenge, the retry sheet, the journal and the outcomes. A test moves a payment
 * on by answering the acquirer's calls one step at a time, through open, reachAuthorization and
 * authorize in that order, and then reads what was recorded. Web pages are kept pending by two
 * means: a host that accepts connections without a word, and a trust service that never calls its
 * completions.
 */
#pragma once

#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "kits/acquiring/payments/controller/UISDKConfiguration.h"
#include "kits/acquiring/payments/status/PaymentStatusUpdateService.h"
#include "tests/acquiring/payments/PaymentOwner.h"
#include "tests/acquiring/payments/ScriptedAcquirer.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace parvelo::acquiring {

/// A loopback port whose connections are taken and never answered, so that a page from it neither loads nor fails.
class SilentHost {
public:
    // Nothing here calls accept: the kernel completes each connection from the listen backlog, and
    // the client then waits for a TLS reply that does not come.
    SilentHost()
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // Port 0 lets the kernel choose a free port, so that tests running side by side do not
        // collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        // The chain stops at the first failure. Only getsockname puts the chosen port into the
        // address, so after a failed bind or listen the port stays 0 and the expectation below
        // reports it.
        const bool isListening = ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0
                                 && ::listen(m_socket, SOMAXCONN) == 0
                                 && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        EXPECT_TRUE(isListening);
        m_port = ntohs(address.sin_port);
    }
    // A copy would close the same descriptor a second time.
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;
    ~SilentHost() { ::close(m_socket); }

    [[nodiscard]] QString url(const QString& path) const
    {
        return QString("https://issuer.localhost:%1%2").arg(m_port).arg(path);
    }

private:
    int m_socket;
    int m_port = 0;
};

class RecordingTDSController final : public ITDSController {
public:
    void doChallenge(const Confirmation3DS2AppBasedData& data) override { challenges.push_back(data); }

    std::vector<Confirmation3DS2AppBasedData> challenges;
};

class RecordingRetrySheet final : public IChargeRetrySheet {
public:
    void presentChargeRetry(const std::shared_ptr<ui::ViewController>&, const QString& customerKey,
                            std::int64_t cardParentId, Choice onChoice) override
    {
        // Customer "c1" and parent card 555 are kept as "c1 555".
        offers << QString("%1 %2").arg(customerKey).arg(cardParentId);
        // Kept for the test to call later, as a customer would. A second offer replaces this
        // choice, while offers keeps both lines.
        choose = std::move(onChoice);
    }

    QStringList offers;
    Choice choose;
};

/// Keeps what the payment's process notes in its journal, and refuses the notes of one kind.
class RecordingJournal final : public PaymentJournal {
public:
    void notePaymentOpened(const QString& paymentId, Noted noted) override { noted(note("opened " + paymentId)); }
    void notePayingRequest(const QString& paymentId, Seconds window, Noted noted) override
    {
        noted(note(QString("paying %1 for %2 s").arg(paymentId).arg(window.count())));
    }
    // This note has no completion, so a refusal of it reaches nobody; the text is recorded all the
    // same.
    void notePayingAnswerRead(const QString& paymentId) override { static_cast<void>(note("answered " + paymentId)); }
    void noteChallengeBegan(const QString& paymentId, Seconds life) override
    {
        static_cast<void>(note(QString("challenge %1 for %2 s").arg(paymentId).arg(life.count())));
    }

    QStringList notes;
    /// The first word of the notes that are refused.
    QString refused;

private:
    Result<void> note(const QString& text)
    {
        // Recorded before the refusal is decided, so a test can see that a refused note was
        // attempted.
        notes << text;
        // The added space makes the whole first word match: "paying" refuses "paying 7 for 45 s",
        // but "pay" does not. An empty word refuses nothing.
        if (!refused.isEmpty() && text.startsWith(refused + " ")) {
            return std::unexpected(Error("Journal", 5, "refused"));
        }
        return {};
    }
};

/// A controller whose acquirer answers only when the test says so. No page that it opens ever loads: one from
/// `silentIssuer` stays on its way.
class ScriptedPaymentFixture : public testing::Test {
protected:
    static inline const PaymentSourceData card = payment_source::CardNumber{"2200000000000004", "1225", "123"};
    static inline const PaymentSourceData parentPayment = payment_source::ParentPayment{"555"};

    ScriptedPaymentFixture()
    {
        // Set before the controller exists, so that the owner has a presenter from the
        // controller's first use of it.
        owner->presenter = host.rootViewController();
        makeController({tdsController, retrySheet});
    }

    /// Without a payment factory, the controller's processes are the real ones over the scripted acquirer.
    void makeController(PaymentControllerScreens screens, int attempts = 10,
                        std::unique_ptr<IPaymentFactory> paymentFactory = nullptr)
    {
        // One object is passed twice, because the scripted acquirer implements both service
        // interfaces.
        if (!paymentFactory)
            paymentFactory = std::make_unique<PaymentFactory>(acquirer, acquirer, payingWindow(payingRequestTimeout));
        // Replaces any earlier controller, so a test can call this once for each case. The
        // acquirer, the owner and the recorders stay the same, and their records carry over until
        // they are cleared.
        controller = PaymentController::make({
            .paymentFactory = std::move(paymentFactory),
            .threeDSBrowser = std::make_unique<ThreeDSBrowser>(acquirer->threeDSFacade(), trust),
            .paymentStatusUpdateService =
                std::make_unique<PaymentStatusUpdateService>(PaymentStatusService(acquirer), Seconds(3), attempts,
                                                             UISDKConfiguration::defaultPaymentStatusPollingTime),
            .screens = std::move(screens),
        });
        controller->setDelegate(owner);
        controller->setUIProvider(owner);
    }

    [[nodiscard]] static GetPaymentStatePayload state(PaymentStatus status, const QString& paymentId = "7")
    {
        // Only the status and the id vary. The default id is the one that open() gives the
        // payment.
        return {paymentId, 1999, "order-1", status};
    }

    void open(const PaymentSourceData& source)
    {
        // The request for a new payment must have gone out by the time perform returns, or the
        // answer below finds no call and throws. Afterwards a card payment stands at its 3DS
        // version check.
        controller->perform(payment_flow::Full{sampleOptions()}, source, journal);
        acquirer->inits.answer(InitPayload{.paymentId = "7"});
    }

    void reachAuthorization(const PaymentSourceData& source = card)
    {
        open(source);
        acquirer->versionChecks.answer(Check3DSVersionPayload{.version = "2.2.0"});
    }

    void authorize(PaymentStatus status, PaymentFinishResponseStatus next = finish_status::Done{},
                   std::optional<QString> rebillId = {})
    {
        // Needs an authorization already sent, as after reachAuthorization. The status goes both
        // into the answer and into the state inside it, so the two cannot disagree.
        acquirer->authorizations.answer(FinishAuthorizePayload{status, state(status), std::move(next), rebillId});
    }

    /// The outcomes reported since the last call.
    QStringList outcomes()
    {
        // The clock does not move; the call gives work that is already due its turn before the
        // outcomes are read.
        time.advance(Seconds(0));
        // Taking the list empties it, so an outcome seen once is not matched again by a later
        // check.
        return std::exchange(owner->outcomes, {});
    }

    /// How long a Charge or FinishAuthorize may take.
    static constexpr Seconds payingRequestTimeout{40};

    SilentHost silentIssuer;
    test::ManualTime time;
    test::HostWindow host;
    std::shared_ptr<ScriptedAcquirer> acquirer = std::make_shared<ScriptedAcquirer>();
    std::shared_ptr<RecordingTDSController> tdsController = std::make_shared<RecordingTDSController>();
    std::shared_ptr<RecordingRetrySheet> retrySheet = std::make_shared<RecordingRetrySheet>();
    std::shared_ptr<PaymentOwner> owner = std::make_shared<PaymentOwner>();
    std::shared_ptr<RecordingJournal> journal = std::make_shared<RecordingJournal>();
    // Declared after the clock, the window and the recorders, so the fixture releases the
    // controller before them.
    std::shared_ptr<PaymentController> controller;

private:
    /// Holds every page at its host's challenge, so that it neither loads nor fails.
    struct Undecided final : IWebViewAuthChallengeService {
        void didReceiveWebViewChallenge(const net::AuthChallenge&, net::ChallengeCompletion completion) override
        {
            // Calling or dropping the completion could settle the page's load, so it is stored and
            // left uncalled.
            held.push_back(std::move(completion));
        }

        std::vector<net::ChallengeCompletion> held;
    };

    std::shared_ptr<Undecided> trust = std::make_shared<Undecided>();
};

} // namespace parvelo::acquiring

#pragma once

#include "platform/core/Error.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/Timer.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <deque>
#include <functional>
#include <vector>

class QProcess;

namespace parvelo::web {

/// A PDF document read and drawn in a process of its own, which the main thread never waits for: a document can be
/// made to hold a reader for minutes and gigabytes, in calls that cannot be interrupted. The process ends with this
/// object, and with the application's process.
class PdfRenderer final {
public:
    /// The sizes of the document's sheets in points, or why it cannot be shown.
    using Opened = std::function<void(const Result<std::vector<QSizeF>>&)>;
    using Rendered = std::function<void(const QImage& image)>;

    /// Starts reading; `opened` is called once, on a later turn of the event loop.
    PdfRenderer(const QByteArray& bytes, Opened opened);
    ~PdfRenderer();
    PdfRenderer(const PdfRenderer&) = delete;
    PdfRenderer& operator=(const PdfRenderer&) = delete;

    /// Draws a sheet at that size once the sheets asked for before are drawn. A sheet drawn larger than its limit comes
    /// smaller, of the same proportions.
    void render(int page, QSize pixels, Rendered rendered);

    /// Called once, on a later turn, when the process ends after the document was opened, or a sheet is not drawn
    /// within its time limit; nothing is drawn after it.
    std::function<void(const Error& error)> onFailed;

private:
    struct Request {
        int page;
        QSize pixels;
        Rendered rendered;
    };

    void read();
    void sendNext();
    void end(const Error& error);

    QProcess* m_process;
    Opened m_opened;
    int m_pageCount = 0;
    QByteArray m_input;
    std::deque<Request> m_requests;
    bool m_isRendering = false;
    bool m_hasEnded = false;
    Timer m_renderDeadline;
    Lifetime m_lifetime;
};

} // namespace parvelo::web

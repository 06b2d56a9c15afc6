/*
 * Runs the reading program as a child process and talks to it over its standard input and output.
 * The constructor sends the document; read takes the replies apart as they arrive, first the sheet
 * sizes, then one reply for each request. Requests wait in a queue, and sendNext passes on one at
 * a time, once the document is open. A failure goes through end, which reports it later from the
 * main queue. Until the opening is answered, m_opened holds its callback and so also marks that
 * phase.
 */
#include "platform/web/pdf/PdfRenderer.h"

#include "platform/core/Callback.h"
#include "platform/core/DeveloperLog.h"
#include "platform/core/TransportError.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/web/pdf/PdfLimits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <dlfcn.h>

namespace parvelo::web {
namespace {

using namespace pdf;

/// The reading program, in the folder `ParveloSDK` beside the library that holds this code.
QString rendererPath()
{
    // dladdr names the library that contains this function's own address, so the folder is found
    // wherever the library is installed.
    Dl_info library{};
    if (dladdr(reinterpret_cast<const void*>(&rendererPath), &library) == 0 || !library.dli_fname)
        return {};
    const QFileInfo program(QFileInfo(QString::fromLocal8Bit(library.dli_fname)).canonicalPath() + "/ParveloSDK/"
                            + QString::fromLatin1(rendererFileName));
    return program.isExecutable() ? program.filePath() : QString();
}

/// The size, of the same proportions, whose pixels the limit allows.
QSize withinLimit(QSize pixels)
{
    // Widened before multiplying, as the product of two ints could overflow.
    const qint64 area = qint64(pixels.width()) * pixels.height();
    if (area <= greatestPixels)
        return pixels;
    // The root spreads the cut over both sides: 4096 by 4096 is twice the limit, the scale is
    // about 0.707, and the result is 2896 by 2896. The lower bound of 1 keeps a very thin sheet
    // from losing a side.
    const double scale = std::sqrt(double(greatestPixels) / double(area));
    return {std::max(1, int(pixels.width() * scale)), std::max(1, int(pixels.height() * scale))};
}

// Removes one message from the front of the input. The caller must have checked that enough bytes
// are there. Copying avoids reading a struct from an address that may not be aligned for it.
template <class Message>
Message take(QByteArray& input)
{
    Message message;
    std::memcpy(&message, input.constData(), sizeof(message));
    input.remove(0, sizeof(message));
    return message;
}

TransportError unreadable()
{
    return TransportError{TransportErrorCode::cannotDecodeContentData};
}

} // namespace

PdfRenderer::PdfRenderer(const QByteArray& bytes, Opened opened)
    : m_process(new QProcess)
    , m_opened(std::move(opened))
{
    const QString program = rendererPath();
    if (program.isEmpty())
        qCWarning(developerLog) << "A PDF document cannot be shown:" << rendererFileName
                                << "is not installed in the folder ParveloSDK beside the SDK's library";
    if (program.isEmpty() || bytes.size() > greatestDocumentBytes) {
        end(unreadable());
        return;
    }

    m_process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(m_process, &QProcess::readyReadStandardOutput, m_process, [this] { read(); });
    // Output that arrived just before the exit is read first. If the opening is still unanswered
    // after that, the document counts as unreadable; otherwise its reader has ended. After an
    // earlier end, this one does nothing.
    QObject::connect(m_process, &QProcess::finished, m_process, [this] {
        read();
        end(m_opened ? Error(unreadable())
                     : Error(TransportError{TransportErrorCode::unknown, "The document's reader ended"}));
    });
    // A program that fails to start emits no finished signal, so this case needs its own handler.
    QObject::connect(m_process, &QProcess::errorOccurred, m_process, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(unreadable());
    });
    // The program compares this id with its parent's and exits if they differ.
    m_process->start(program, {QString::number(QCoreApplication::applicationPid())});
    const qint64 length = bytes.size();
    m_process->write(reinterpret_cast<const char*>(&length), sizeof(length));
    m_process->write(bytes);
}

PdfRenderer::~PdfRenderer()
{
    // The handlers capture this object, so they must be cut off before it goes.
    m_process->disconnect();
    // A process that is not running will not announce its end, so it is deleted here and not
    // through the signal below.
    if (m_process->state() == QProcess::NotRunning) {
        delete m_process;
        return;
    }
    // A process that is killed ends at once, whatever it was doing; nothing waits for that here. The application
    // takes what is left of it where its event loop ends before the end is heard.
    m_process->setParent(QCoreApplication::instance());
    QObject::connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
    m_process->kill();
}

void PdfRenderer::render(int page, QSize pixels, Rendered rendered)
{
    // Until the sheet count is known, sheet 0 can already be asked for; its request waits in the
    // queue.
    if (m_hasEnded || page < 0 || page >= std::max(m_pageCount, 1) || pixels.isEmpty())
        return;
    pixels = withinLimit(pixels);
    // A newer request for a sheet replaces the waiting one, whose callback is then never called.
    // The front entry is skipped while it is being drawn, because its reply is still to be matched
    // against its size.
    const auto waiting = std::find_if(m_requests.begin() + (m_isRendering ? 1 : 0), m_requests.end(),
                                      [page](const Request& request) { return request.page == page; });
    if (waiting != m_requests.end())
        *waiting = {page, pixels, std::move(rendered)};
    else
        m_requests.push_back({page, pixels, std::move(rendered)});
    sendNext();
}

void PdfRenderer::read()
{
    m_input += m_process->readAllStandardOutput();
    while (!m_hasEnded) {
        if (m_opened) {
            if (m_input.size() < qsizetype(sizeof(OpenedHeader)))
                return;
            // The header is only copied at first and stays in the input until all sizes have come:
            // three sheets need 8 + 3 × 16 = 56 bytes. The count is checked before it is used to
            // work out that length.
            OpenedHeader header;
            std::memcpy(&header, m_input.constData(), sizeof(header));
            if (header.reply != Reply::opened || header.pageCount <= 0 || header.pageCount > greatestPageCount) {
                end(unreadable());
                return;
            }
            const qsizetype length = sizeof(header) + header.pageCount * qsizetype(sizeof(PageSize));
            if (m_input.size() < length)
                return;
            static_cast<void>(take<OpenedHeader>(m_input));
            std::vector<QSizeF> sizes;
            for (int page = 0; page < header.pageCount; ++page) {
                const auto size = take<PageSize>(m_input);
                sizes.emplace_back(size.width, size.height);
            }
            m_pageCount = header.pageCount;
            // The exchange empties m_opened at once, which lets sendNext below send a waiting
            // request, while the callback itself runs later.
            DispatchQueue::main().async(ifAlive(
                m_lifetime, [opened = std::exchange(m_opened, {}), sizes = std::move(sizes)] { opened(sizes); }));
            sendNext();
            continue;
        }

        // Bytes that arrive when no drawing was asked for break the protocol and end the document.
        if (!m_isRendering || m_input.size() < qsizetype(sizeof(RenderedHeader))) {
            if (!m_isRendering && !m_input.isEmpty())
                end(unreadable());
            return;
        }
        RenderedHeader header;
        std::memcpy(&header, m_input.constData(), sizeof(header));
        const QSize asked = m_requests.front().pixels;
        QImage image;
        if (header.reply == Reply::rendered) {
            // The reply must have exactly the size asked for, so the sizes used below come from
            // the request and not from the child.
            if (QSize(header.width, header.height) != asked) {
                end(unreadable());
                return;
            }
            const qsizetype rowBytes = qsizetype(asked.width()) * 4;
            // A sheet of 1200 by 1698 needs 12 + 4800 × 1698 = 8150412 bytes; until they are all
            // there, the next call starts again from the header.
            if (m_input.size() < qsizetype(sizeof(header)) + rowBytes * asked.height())
                return;
            image = QImage(asked, QImage::Format_ARGB32_Premultiplied);
            for (int row = 0; row < asked.height(); ++row)
                std::memcpy(image.scanLine(row), m_input.constData() + sizeof(header) + row * rowBytes, rowBytes);
            m_input.remove(0, qsizetype(sizeof(header)) + rowBytes * asked.height());
        } else {
            // A refused sheet is a header alone. Its image stays null, so its callback is not
            // called, and the queue moves on.
            m_input.remove(0, sizeof(header));
        }

        const Rendered rendered = std::move(m_requests.front().rendered);
        m_requests.pop_front();
        m_isRendering = false;
        m_renderDeadline.stop();
        sendNext();
        // The callback may destroy this renderer, so the queue is put in order before it runs, and
        // no member is touched afterwards unless the watch shows that the object still lives.
        const auto alive = m_lifetime.watch();
        if (rendered && !image.isNull())
            rendered(image);
        if (alive.expired())
            return;
    }
}

void PdfRenderer::sendNext()
{
    if (m_hasEnded || m_opened || m_isRendering || m_requests.empty())
        return;
    // The request stays at the front while it is drawn, since read needs its size and callback.
    const Request& next = m_requests.front();
    const RenderRequest request{next.page, next.pixels.width(), next.pixels.height()};
    m_process->write(reinterpret_cast<const char*>(&request), sizeof(request));
    m_isRendering = true;
    // The time limit applies to each sheet from when it is sent, but passing it ends the whole
    // document.
    m_renderDeadline.startOnce(greatestRenderTime, [this] { end(TransportError{TransportErrorCode::timedOut}); });
}

void PdfRenderer::end(const Error& error)
{
    // Only the first error counts. The kill below makes the process finish, and that handler calls
    // end again.
    if (std::exchange(m_hasEnded, true))
        return;
    m_requests.clear();
    m_renderDeadline.stop();
    if (m_process->state() != QProcess::NotRunning)
        m_process->kill();
    // Reported later, so that neither the constructor nor read is still running when the owner
    // hears of it. A failure before the opening was answered goes to that callback, a later one to
    // onFailed.
    DispatchQueue::main().async(ifAlive(m_lifetime, [this, error] {
        if (m_opened)
            std::exchange(m_opened, {})(std::unexpected(error));
        else
            callIfSet(onFailed, error);
    }));
}

} // namespace parvelo::web

// Reads a PDF document and draws its sheets for the PDF view of a process that started this one. A document can be
// made to take minutes and gigabytes to draw, which no call of the reader can interrupt; here that costs nothing but
// this process, which its parent ends when it takes too long and which ends with its parent.

#include "platform/web/pdf/PdfLimits.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPdfDocument>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace parvelo::web::pdf;

/// Moves every byte of `size` through `transfer` (read or write on one descriptor), through interruptions and
/// partial transfers; false once the other side has gone.
template <class Byte, class Transfer>
bool transferAll(Byte* bytes, size_t size, Transfer transfer)
{
    while (size > 0) {
        const ssize_t done = transfer(bytes, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        size -= size_t(done);
    }
    return true;
}

bool readAll(void* data, size_t size)
{
    return transferAll(static_cast<char*>(data), size,
                       [](char* bytes, size_t count) { return read(STDIN_FILENO, bytes, count); });
}

bool writeAll(const void* data, size_t size)
{
    return transferAll(static_cast<const char*>(data), size,
                       [](const char* bytes, size_t count) { return write(STDOUT_FILENO, bytes, count); });
}

template <class Message>
bool writeMessage(const Message& message)
{
    return writeAll(&message, sizeof(message));
}

/// The sanitizers reserve terabytes of address space for their shadow, which a limit would refuse.
void limitMemory()
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const rlimit limit{.rlim_cur = rlim_t(greatestProcessMemory), .rlim_max = rlim_t(greatestProcessMemory)};
    setrlimit(RLIMIT_DATA, &limit);
#endif
}

bool isValid(const RenderRequest& request, int pageCount)
{
    return request.page >= 0 && request.page < pageCount && request.width > 0 && request.height > 0
           && qint64(request.width) * request.height <= greatestPixels;
}

} // namespace

int main(int argc, char** argv)
{
    // The parent passes its process id, so that a parent that ended before the death signal was set is seen too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 2 || QByteArray(argv[1]).toLongLong() != getppid())
        return EXIT_FAILURE;
    limitMemory();

    qint64 length = 0;
    if (!readAll(&length, sizeof(length)) || length < 0 || length > greatestDocumentBytes)
        return EXIT_FAILURE;
    QByteArray bytes(length, Qt::Uninitialized);
    if (!readAll(bytes.data(), size_t(length)))
        return EXIT_FAILURE;

    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&source);
    const int pageCount = document.status() == QPdfDocument::Status::Ready ? document.pageCount() : 0;
    if (pageCount <= 0 || pageCount > greatestPageCount) {
        writeMessage(OpenedHeader{Reply::refused, pageCount});
        return EXIT_SUCCESS;
    }
    std::vector<PageSize> sizes;
    for (int page = 0; page < pageCount; ++page) {
        const QSizeF size = document.pagePointSize(page);
        sizes.push_back({size.width(), size.height()});
    }
    if (!writeMessage(OpenedHeader{Reply::opened, pageCount})
        || !writeAll(sizes.data(), sizes.size() * sizeof(PageSize)))
        return EXIT_FAILURE;

    RenderRequest request{};
    while (readAll(&request, sizeof(request))) {
        if (!isValid(request, pageCount))
            return EXIT_FAILURE;
        const QImage image = document.render(request.page, QSize(request.width, request.height))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.size() != QSize(request.width, request.height)) {
            if (!writeMessage(RenderedHeader{Reply::refused, 0, 0}))
                return EXIT_FAILURE;
            continue;
        }
        if (!writeMessage(RenderedHeader{Reply::rendered, image.width(), image.height()}))
            return EXIT_FAILURE;
        for (int row = 0; row < image.height(); ++row) {
            if (!writeAll(image.constScanLine(row), size_t(image.width()) * 4))
                return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

#pragma once

#include <QtGlobal>
#include <chrono>
#include <cstdint>

/// What the PDF view and the program that reads documents for it in a process of its own agree on.
namespace parvelo::web::pdf {

/// A contract is a few hundred kilobytes; a document of more is refused before it is read.
inline constexpr qsizetype greatestDocumentBytes = 8 * 1024 * 1024;
/// A document of more sheets is refused: a sheet is a widget of its own, and a contract has a few dozen.
inline constexpr int greatestPageCount = 500;
/// One sheet is drawn at most this large, 32 MiB at four bytes a pixel, and shown scaled beyond it.
inline constexpr qint64 greatestPixels = 8 * 1024 * 1024;
/// What the reading process may allocate before the system refuses it more.
inline constexpr qint64 greatestProcessMemory = qint64(768) * 1024 * 1024;
/// A sheet still not drawn after this ends the document as a page that did not load.
inline constexpr std::chrono::seconds greatestRenderTime{10};

/// The reading program's file name, in the folder named `ParveloSDK` beside the library that starts it.
inline constexpr char rendererFileName[] = "parvelo-pdf-renderer";

/// The messages, in the machine's own byte order: the document's length and bytes to the program; from it, what it
/// read of the document; then, for each request of a sheet's index, width and height, the sheet's pixels.
enum class Reply : std::int32_t { opened, refused, rendered };

struct OpenedHeader {
    Reply reply;
    std::int32_t pageCount;
};

struct PageSize {
    double width;
    double height;
};

struct RenderRequest {
    std::int32_t page;
    std::int32_t width;
    std::int32_t height;
};

/// Followed, unless refused, by width × height premultiplied ARGB pixels of four bytes.
struct RenderedHeader {
    Reply reply;
    std::int32_t width;
    std::int32_t height;
};

} // namespace parvelo::web::pdf

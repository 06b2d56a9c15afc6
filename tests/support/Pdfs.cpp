/*
 * Builds PDF files in memory. contractPdf() paints its sheets with Qt's PDF writer, while the
 * other two functions assemble the file object by object through PdfWriter. There an object's
 * number follows from the order of the add calls, so the references written into the bodies, such
 * as "2 0 R", hold only while that order is kept.
 */
#include "tests/support/Pdfs.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

namespace parvelo::test {
namespace {

/// Writes the objects of a document in order and the cross-reference table that finds them.
class PdfWriter {
public:
    /// The number that the next object takes.
    [[nodiscard]] int next() const { return int(m_offsets.size()) + 1; }

    void add(const QByteArray& body)
    {
        // Taken before the object is written, since the table must point at its first byte. The
        // push also raises next() by one, hence the "- 1" below: the first object has offset 9,
        // the length of the header line, and number 1.
        m_offsets.push_back(m_bytes.size());
        m_bytes += QByteArray::number(next() - 1) + " 0 obj\n" + body + "\nendobj\n";
    }

    void addStream(const QByteArray& dictionary, const QByteArray& data)
    {
        add("<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
            + "\nendstream");
    }

    /// The catalogue must be object 1.
    [[nodiscard]] QByteArray finish()
    {
        const qsizetype table = m_bytes.size();
        // The table begins with entry 0, the head of the free list, so it has one entry more than
        // there are objects: after three objects next() is 4, for entries 0 to 3.
        QByteArray bytes = m_bytes + "xref\n0 " + QByteArray::number(next()) + "\n0000000000 65535 f \n";
        // An entry must be exactly 20 bytes long, which is why the offset is padded to ten digits
        // and a space stands before the line break.
        for (const qsizetype offset : m_offsets)
            bytes += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        return bytes + "trailer\n<< /Size " + QByteArray::number(next()) + " /Root 1 0 R >>\nstartxref\n"
               + QByteArray::number(table) + "\n%%EOF\n";
    }

private:
    QByteArray m_bytes = "%PDF-1.7\n";
    std::vector<qsizetype> m_offsets;
};

const QByteArray a4Box = "/MediaBox [0 0 595 842]";

/// A FlateDecode stream is a zlib stream, which `qCompress` writes after four bytes of length.
QByteArray deflate(const QByteArray& data)
{
    return qCompress(data).mid(4);
}

} // namespace

QByteArray contractPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.setFont(QFont("Inter", 24));
    const auto drawSheet = [&](const QString& title) {
        const QRect sheet = painter.viewport();
        painter.fillRect(0, 0, sheet.width(), sheet.height() / 5, contractBannerColor);
        painter.drawText(sheet, Qt::AlignCenter, title);
    };
    drawSheet("Договор оплаты частями");
    writer.newPage();
    drawSheet("Приложение");
    // Ending the painter completes the document, so the buffer may be read only after this.
    painter.end();
    return buffer.data();
}

// One repeat draws four segments, so the path has a multiple of four: 1000 gives 250 repeats.
QByteArray pdfOfSegments(int segments)
{
    // From corner to corner, across the whole sheet each time.
    const QByteArray content =
        "1 w 0 0 m\n" + QByteArray("595 842 l\n0 0 l\n0 842 l\n595 0 l\n").repeated(segments / 4) + "S\n";

    PdfWriter pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R " + a4Box + " /Contents 4 0 R >>");
    pdf.addStream("/Filter /FlateDecode", deflate(content));
    return pdf.finish();
}

QByteArray pdfOfPages(int pages)
{
    // Objects 1 to 3 are the catalogue, the page tree and one empty content stream that the pages
    // share. Three pages thus become objects 4, 5 and 6, which the tree can list before they are
    // written.
    constexpr int firstPage = 4;
    PdfWriter pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    kids.reserve(pages * 10);
    for (int index = 0; index < pages; ++index)
        kids += QByteArray::number(firstPage + index) + " 0 R ";
    pdf.add("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    pdf.addStream("", "");
    for (int index = 0; index < pages; ++index)
        pdf.add("<< /Type /Page /Parent 2 0 R " + a4Box + " /Contents 3 0 R >>");
    return pdf.finish();
}

} // namespace parvelo::test

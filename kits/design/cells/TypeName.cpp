/*
 * Demangles a runtime type name through the C++ ABI and strips the scopes from it.
 */
#include "kits/design/cells/TypeName.h"

#include <QRegularExpression>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace parvelo::design {

QString typeNameWithoutModule(const std::type_info& type, bool dropsGenericArguments)
{
    static const QRegularExpression scope(QStringLiteral(R"((\w+|\(anonymous namespace\))::)"));
    // The demangler allocates with `malloc`, hence `free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    // `a::Cell<b::Row>` becomes `Cell<Row>`, or `Cell` without arguments; a failed demangling
    // falls back to the raw name.
    const QString name = QString::fromUtf8(readable ? readable.get() : type.name()).remove(scope);
    return dropsGenericArguments ? name.section(u'<', 0, 0) : name;
}

} // namespace parvelo::design

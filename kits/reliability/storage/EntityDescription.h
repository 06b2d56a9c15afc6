#pragma once

#include <QString>

#include <vector>

namespace parvelo::reliability {

/// The schema of one kind of record. Its names go into SQL as they stand, so they are constants of the code.
struct EntityDescription {
    enum class AttributeType { integer, real, text, bytes };

    struct Attribute {
        QString name;
        AttributeType type;
    };

    QString name;
    /// In the order of a record's values.
    std::vector<Attribute> attributes;
};

} // namespace parvelo::reliability

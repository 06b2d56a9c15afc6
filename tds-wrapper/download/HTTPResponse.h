/*
 * Carries an answer's body and status from the transport to the status check.
 */
#pragma once

#include <QByteArray>

namespace parvelo::tds_wrapper {

struct HTTPResponse {
    QByteArray data;
    int statusCode = 0;
};

} // namespace parvelo::tds_wrapper

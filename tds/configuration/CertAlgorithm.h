#pragma once

namespace parvelo::tds {

/// The kind of key in a directory server's encryption certificate.
enum class CertAlgorithm { RSA, EC };

} // namespace parvelo::tds

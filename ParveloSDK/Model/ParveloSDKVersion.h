#pragma once

extern "C" {

/// The version of the library's project. The release that servers and logs are told of is numbered separately.
extern const double ParveloSDKVersionNumber;

/// Identifies the binary to tools that search files for the "@(#)" marker.
extern const char ParveloSDKVersionString[];
}

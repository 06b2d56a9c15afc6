find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg Pdf WebEngineWidgets)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LibSecret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(QREncode REQUIRED IMPORTED_TARGET libqrencode)
# The X server's own key events, which the platform's screens read before Qt hands them on.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)

# GLib asks for -pthread, which glibc no longer needs and which would invalidate the precompiled header.
set_target_properties(PkgConfig::LibSecret PROPERTIES INTERFACE_COMPILE_OPTIONS "")

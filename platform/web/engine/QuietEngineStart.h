#pragma once

namespace parvelo::web {

/// Held around the first thing of this library that starts the web engine, which prints a dump of its graphics set-up
/// and command line as information under `qt.webenginecontext`. The console is the application's: while the first one
/// lives on the main thread, that category's information is off, unless the application's rules or filter ask for it;
/// its warnings and every other category stay as the application has them. The rest are no-ops.
class QuietEngineStart {
public:
    QuietEngineStart();
    ~QuietEngineStart();
    QuietEngineStart(const QuietEngineStart&) = delete;
    QuietEngineStart& operator=(const QuietEngineStart&) = delete;

private:
    bool m_isQuieting = false;
};

} // namespace parvelo::web

#pragma once

#include <string>
#include <vector>

namespace cli {

struct ScriptOutcome {
    int exitCode = 0;
    std::string out;  // the JSON document (empty on a usage error)
    std::string err;  // one-line reason on a usage error; notes otherwise
};

// `kalvex-cli script [OPTION...] ACTION...`: starts the program headless, performs the actions
// as a user would and describes every control as JSON. `args` are the words after "script".
ScriptOutcome RunScript(const std::vector<std::string>& args);

}  // namespace cli

// The folder for the running overlay's lock when the session names none
// (XDG_RUNTIME_DIR unset, as under su): a private folder of the program's
// own under the temporary folder, the same for every start of one user.
#pragma once

#include <optional>
#include <string>

// `base`/plenwick-runtime-UID: made with mode 0700, or taken when it is
// already a folder (not a link) of this user that nobody else may enter.
// Where that name is taken otherwise, a fresh private folder beside it
// (`note` says that a second start will not find this one). None when no
// folder can be made.
std::optional<std::string> PrivateRuntimeFolder(const std::string& base, std::string* note);

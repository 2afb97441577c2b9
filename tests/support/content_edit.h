#pragma once

#include <string>

/// One change to a file of the content, as an author makes it: `from` in the file becomes `to`; with no `from`, the
/// file is `to`. It lasts until the application restarts.
struct ContentEdit {
    std::string file;
    std::string from;
    std::string to;
};

/// Fails the test when the file lacks `from`.
void Apply(const ContentEdit& edit);

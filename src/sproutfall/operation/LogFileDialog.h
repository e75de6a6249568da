#pragma once
// The runtime's save-to-file and file-browse dialogs as the developer operations on the record
// log use them. Both answer later, between frames, or never (a cancelled dialog).
#include <functional>
#include <string>

namespace sproutfall::operation {

class LogFileDialog {
public:
    virtual ~LogFileDialog() = default;
    // Offers the content to be saved under the suggested file name.
    virtual void save(const std::string& content, const std::string& suggestedName) = 0;
    // Lets a file be chosen; onLoaded gets its bytes once, when it has been read.
    virtual void browse(std::function<void(const std::string& bytes)> onLoaded) = 0;
};

}  // namespace sproutfall::operation

#pragma once

#include <exception>
#include <string>

namespace ikt {

// The base of every error the program raises; its message (Windows-1250) is what the error box
// shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that does not convert to the value asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent error: reported to nobody.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// The system refused a resource, such as a timer.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

}  // namespace ikt

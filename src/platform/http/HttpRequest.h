#pragma once
// A form POST to send: the full address and its form fields in the order they are sent.
#include <string>
#include <utility>
#include <vector>

namespace platform::http {

class HttpRequest {
public:
    struct Field {
        std::string name;
        std::string value;
        bool operator==(const Field&) const = default;
    };

    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    const std::vector<Field>& fields() const { return fields_; }
    HttpRequest& addField(std::string name, std::string value) {
        fields_.push_back({std::move(name), std::move(value)});
        return *this;
    }

private:
    std::string url_;
    std::vector<Field> fields_;
};

}  // namespace platform::http

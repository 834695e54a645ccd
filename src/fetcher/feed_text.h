#pragma once
// The feed writes GB2312 (in practice GBK); the library hands UTF-8 to its host.
#include <optional>
#include <string>
#include <string_view>

// The whole document as UTF-8. The encoding is taken from a UTF-8 byte-order mark or the XML
// declaration; GBK is assumed otherwise, as the feed is a GB2312 feed. Nothing when the bytes are
// not valid in that encoding.
std::optional<std::string> feed_document_to_utf8(std::string_view document);

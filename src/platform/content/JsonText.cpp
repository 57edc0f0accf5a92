/*
 * Turns content text into a JSON value, or into one error string that names the place. The
 * optional reader tests for the file and passes on to the plain reader, which loads it within a
 * size bound and hands the text to readJsonText. There the depth scan comes before the parser, so
 * text nested too deeply is not parsed.
 */
#include "platform/content/JsonText.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/core/FileText.h"

namespace tv {

namespace {

std::string at(const std::string& file, const std::string& text, std::size_t byte) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return file + ": line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The first byte nested deeper than the bound, or npos.
std::size_t tooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string are not nesting, and an escaped quote does not end the string.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 128th open bracket is accepted; the 129th is the one returned.
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

}  // namespace

bool readJsonText(const std::string& text, const std::string& file, Json& out, std::string& error) {
    if (const std::size_t deep = tooDeep(text); deep != std::string::npos) {
        error =
            at(file, text, deep) + ": nested more than " + std::to_string(kMaxJsonDepth) + " deep";
        return false;
    }
    try {
        // parse throws before the assignment, so out keeps its old value on failure.
        out = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // e.what() repeats the position as a byte offset: keep only the reason.
        std::string why = e.what();
        if (auto colon = why.find(": "); colon != std::string::npos) why = why.substr(colon + 2);
        // The parser counts bytes from 1, while at wants an offset from 0.
        error = at(file, text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON: " + why;
        return false;
    } catch (const std::exception& e) {
        error = file + ": not valid JSON: " + e.what();
        return false;
    }
    return true;
}

bool readJsonFile(const std::string& path, Json& out, std::string& error) {
    std::string text;
    switch (readFileBounded(path, kMaxContentFileBytes, text, error)) {
        case FileRead::ok:
            return readJsonText(text, path, out, error);
        case FileRead::missing:
            error = path + ": cannot open file";
            return false;
        default:
            return false;
    }
}

bool readOptionalJsonFile(const std::string& path, Json& out, std::string& error) {
    // Cleared first, so an empty error after false can only mean that the file is absent.
    error.clear();
    if (!std::ifstream(path)) return false;
    return readJsonFile(path, out, error);
}

}  // namespace tv

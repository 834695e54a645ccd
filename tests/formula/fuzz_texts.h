#pragma once
// Texts nobody means to write, for the fuzz tests of the formula compilers: damaged valid formulas,
// random strings over an alphabet, random bytes and random token soups.
#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Calls check(text) with every prefix, suffix and one-character deletion of each formula; returns
// how many texts it made.
template <class Check>
int for_each_damaged(const std::vector<std::string>& formulas, Check check) {
    int made = 0;
    for (const std::string& f : formulas) {
        for (std::size_t n = 0; n <= f.size(); ++n) {
            for (const std::string& t :
                 {f.substr(0, n), f.substr(n), f.substr(0, n) + f.substr(std::min(n + 1, f.size()))}) {
                check(t);
                ++made;
            }
        }
    }
    return made;
}

// 0..max_length characters of the alphabet.
inline std::string random_text(std::mt19937& rng, std::string_view alphabet, int max_length) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, max_length);
    std::string t;
    for (int n = length(rng); n > 0; --n) t += alphabet[pick(rng)];
    return t;
}

// 0..max_length bytes of any value: control characters, NUL, broken UTF-8.
inline std::string random_bytes(std::mt19937& rng, int max_length) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, max_length);
    std::string t;
    for (int n = length(rng); n > 0; --n) t += static_cast<char>(byte(rng));
    return t;
}

// 1..max_tokens tokens, one after the other.
inline std::string token_soup(std::mt19937& rng, const std::vector<std::string>& tokens, int max_tokens) {
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    std::uniform_int_distribution<int> length(1, max_tokens);
    std::string t;
    for (int n = length(rng); n > 0; --n) t += tokens[pick(rng)];
    return t;
}

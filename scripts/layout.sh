# Sourced by check-format.sh and format.sh, so both see the same formatter and the same files.
# layout_formatter: clang-format 14 (the version .clang-format is written for), or a message.
# layout_files: the project's own C and C++ files, those git tracks below src/, tests/, bench/ and tools/.
layout_formatter() {
  command -v clang-format-14 || {
    echo "clang-format-14 is missing (scripts/install-deps.sh installs it)" >&2
    return 1
  }
}
layout_files() { git ls-files -- src tests bench tools | grep -E '\.(c|cc|cpp|h|hpp)$'; }

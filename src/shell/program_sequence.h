#pragma once
// One of the program's sequences (start-up, close, play-way change, profile) as work to run: the
// registered stores and steps that have a key for it, and the shell's own entries, in ascending key
// (the keys: store/store_registry.h).
#include <functional>
#include <string>
#include <vector>

#include "shell/program_stores.h"

struct sequence_item {
    int key;
    std::string name;
    std::function<void()> work;
};

// Each store of the sequence gets `store_work` (load or save through `stores`, so that each
// remembers whether it loaded); each step runs. Only keys in [from, to).
std::vector<sequence_item> program_sequence(int sequence_keys::*key, program_stores& stores, const step_registry& steps,
                                            const std::function<void(program_stores&, store_id)>& store_work,
                                            std::vector<sequence_item> own = {}, int from = 1, int to = 1 << 30);

#pragma once
// A storage folder in memory that can fail at a chosen step of a save: the step throws, and a
// failing write leaves half of its content behind, as an interrupted write does on disk. An
// unreadable file stays unreadable under a new name, until it is written anew.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sproutfall/save/SaveFileSystem.h"

namespace fakes {

class FakeSaveFileSystem : public sproutfall::save::SaveFileSystem {
public:
    std::optional<std::string> read(const std::string& name) override {
        if (unreadable.count(name)) throw std::runtime_error("cannot read " + name + ": Input/output error");
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    void writeSynced(const std::string& name, const std::string& content) override {
        if (step("write " + name)) {
            files[name] = content.substr(0, content.size() / 2);
            throw std::runtime_error("cannot write " + name + ": No space left on device");
        }
        files[name] = content;
        unreadable.erase(name);
    }
    void replace(const std::string& from, const std::string& to) override {
        if (step("replace " + from + " " + to)) throw std::runtime_error("cannot rename " + from);
        auto it = files.find(from);
        if (it == files.end()) throw std::runtime_error("cannot rename " + from + ": No such file or directory");
        move(it, to);
    }
    bool renameToNew(const std::string& from, const std::string& to) override {
        if (step("move " + from + " " + to)) throw std::runtime_error("cannot rename " + from);
        auto it = files.find(from);
        if (it == files.end()) throw std::runtime_error("cannot rename " + from + ": No such file or directory");
        if (files.count(to)) return false;
        move(it, to);
        return true;
    }
    void remove(const std::string& name) override {
        if (step("remove " + name)) throw std::runtime_error("cannot remove " + name);
        files.erase(name);
        unreadable.erase(name);
    }
    void syncFolder() override {
        if (step("sync")) throw std::runtime_error("cannot sync the storage folder");
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> steps;
    std::map<std::string, bool> unreadable;
    // The step (counted from 0 over writes, renames, removals and syncs) that fails; -1 for none.
    int failAt = -1;

private:
    void move(std::map<std::string, std::string>::iterator from, const std::string& to) {
        files[to] = from->second;
        unreadable.erase(to);
        if (unreadable.erase(from->first)) unreadable[to] = true;
        files.erase(from);
    }
    bool step(const std::string& what) {
        steps.push_back(what);
        return int(steps.size()) - 1 == failAt;
    }
};

}  // namespace fakes

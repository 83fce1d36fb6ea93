#pragma once

#include <map>
#include <string>
#include <vector>

#include "form/services.hpp"

namespace form {

// In-memory services: the headless program (kalvex-cli) and the tests use them.

class RecordingMessages : public Messages {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    bool Ask(const std::string& text) override {
        shown.push_back(text);
        return answer;
    }
    std::vector<std::string> shown;
    bool answer = false;
};

class MemorySettingsStore : public SettingsStore {
public:
    bool OpenReadOnly() override { return exists && readable; }
    bool OpenOrCreate() override {
        if (!writable) return false;
        exists = true;
        return true;
    }
    std::string Read(const std::string& name) override {
        const auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    }
    bool Write(const std::string& name, const std::string& value) override {
        if (!writable) return false;
        values[name] = value;
        return true;
    }
    void Close() override {}

    std::map<std::string, std::string> values;
    bool exists = true;
    bool readable = true;
    bool writable = true;
};

class RecordingShell : public Shell {
public:
    void Open(const std::string& target) override { opened.push_back(target); }
    std::vector<std::string> opened;
};

class RecordingPrinter : public Printer {
public:
    void Setup() override { ++setups; }
    bool PrintWindowImage() override {
        ++prints;
        return true;
    }
    int setups = 0;
    int prints = 0;
};

// No real pauses: the headless program runs at full speed.
class InstantClock : public Clock {
public:
    void Sleep(int milliseconds) override { slept += milliseconds; }
    void ProcessMessages() override {}
    long long slept = 0;
};

}  // namespace form

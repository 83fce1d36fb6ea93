#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "form/services.hpp"

namespace form {

// In-memory services: the headless program (kalvex-cli) and the tests use them.

class RecordingMessages : public Messages {
public:
    void Show(const std::string& text) override {
        if (echo) std::fprintf(echo, "message: %s\n", text.c_str());
        shown.push_back(text);
    }
    bool Ask(const std::string& text) override {
        if (echo) std::fprintf(echo, "question: %s\n", text.c_str());
        shown.push_back(text);
        return answer;
    }
    std::vector<std::string> shown;
    bool answer = false;
    // Where every text is also written as it comes (nullptr: nowhere).
    std::FILE* echo = nullptr;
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
    bool ReplaceAll(const std::vector<Value>& replacement, std::string& why) override {
        if (!writable) {
            why = "the settings key is read-only";
            return false;
        }
        exists = true;
        values.clear();
        for (const Value& value : replacement) values[value.name] = value.text;
        return true;
    }

    std::map<std::string, std::string> values;
    bool exists = true;
    bool readable = true;
    bool writable = true;
};

// Records what was handed to the system; `opened` holds every address, document and tool in
// order. What "exists" is set by the test: by default every address opens, no document exists
// (an existing one has a viewer) and no tool is installed.
class RecordingShell : public Shell {
public:
    bool OpenAddress(const std::string& address) override {
        opened.push_back(address);
        return addressesOpen;
    }
    Opening OpenDocument(const std::string& path) override {
        if (!documents.contains(path)) return Opening::Missing;
        if (!viewers) return Opening::NoViewer;
        opened.push_back(path);
        return Opening::Opened;
    }
    bool ShowTextDocument(const std::string& path) override {
        if (!documents.contains(path) || unreadable.contains(path)) return false;
        shownInProgram.push_back(path);
        return true;
    }
    bool StartTool(const std::string& name) override {
        if (!tools.contains(name)) return false;
        opened.push_back(name);
        return true;
    }
    std::vector<std::string> DocumentFolders() override { return folders; }

    std::vector<std::string> opened;
    bool addressesOpen = true;
    std::set<std::string> documents;
    bool viewers = true;                      // whether the desktop has a viewer for documents
    std::set<std::string> unreadable;         // documents there but not readable
    std::vector<std::string> shownInProgram;  // documents shown in the program's own window
    std::set<std::string> tools;
    std::vector<std::string> folders = {"/opt/kalvex/bin", "/usr/share/kalvex"};
};

class RecordingPrinter : public Printer {
public:
    void Setup() override {
        ++setups;
        available = true;
    }
    bool Available() override { return available; }
    bool PrintWindowImage() override {
        ++prints;
        return printWorks;
    }
    bool SaveWindowImageAsPdf() override {
        ++pdfs;
        return pdfWorks;
    }
    int setups = 0;
    int prints = 0;
    int pdfs = 0;
    bool available = true;
    bool printWorks = true;
    bool pdfWorks = true;
};

// No real pauses: the headless program runs at full speed.
class InstantClock : public Clock {
public:
    void Sleep(int milliseconds) override { slept += milliseconds; }
    void ProcessMessages() override {}
    long long slept = 0;
};

// The five fakes together, as the headless program, the tests, the benchmarks and the screenshots
// use them. Members keep their place, so the services handed out stay valid as long as this does.
struct FakeServices {
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // With the settings key already holding `values` (anything with `name` and `text`, such as
    // the installed defaults).
    template <typename Values>
    explicit FakeServices(const Values& values) {
        InstallSettings(values);
    }
    template <typename Values>
    void InstallSettings(const Values& values) {
        for (const auto& value : values) settings.values[value.name] = value.text;
    }

    Services services() { return {messages, settings, shell, printer, clock}; }
    // The same with real message boxes or a real settings file in place of the recording ones.
    Services servicesWith(Messages& realMessages) { return {realMessages, settings, shell, printer, clock}; }
    Services servicesWith(SettingsStore& realSettings) { return {messages, realSettings, shell, printer, clock}; }

    RecordingMessages messages;
    MemorySettingsStore settings;
    RecordingShell shell;
    RecordingPrinter printer;
    InstantClock clock;
};

}  // namespace form

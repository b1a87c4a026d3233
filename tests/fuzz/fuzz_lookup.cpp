// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives a model catalogue window with a script of code-box edits and, after
// every edit, compares the window with an oracle that works the expected
// result out of the tables on its own: a map from each code to what it
// leads to, built once, instead of a pass over the rules.

#include "catalogue/tables.h"
#include "lookup/model_window.h"
#include "tests/fuzz/edit_script.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace vornix;
using vornix::fuzz::Op;

namespace {

using Fields = std::array<std::string, 4>;

struct State {
    std::string code;
    Fields fields;
    int infoShows = 0;
};

// What a text in the code box leads to.
struct Outcome {
    std::optional<std::string> box; // set when a rule rewrites the code box
    Fields fields;
    bool showsInfo = false;
};

[[noreturn]] void fail(std::string_view what)
{
    std::fprintf(stderr, "fuzz_lookup: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

int slot(Field f) { return static_cast<int>(f); }

class Oracle {
public:
    explicit Oracle(const LookupTable &table)
    {
        if (table.placeholder)
            placeholder_ = std::string(*table.placeholder);
        for (const SpecialRule &rule : table.specials)
            addSpecial(rule);
        for (const Section &section : table.catalogue) {
            for (const Entry &entry : section.entries) {
                for (std::string_view code : entry.codes.all()) {
                    merge(code, Field::Title, entry.title);
                    merge(code, Field::AlbumTitle, entry.album);
                    merge(code, Field::Time, entry.time);
                    merge(code, Field::Author, entry.author);
                }
            }
        }
        // Everything below rests on one rewrite per run: a text written into
        // the box must itself lead nowhere.
        for (const auto &[code, outcome] : byCode_) {
            if (code.empty() || code == placeholder_ || (outcome.box && byCode_.contains(*outcome.box)))
                fail("a table writes a code into its own code box: \"" + code + "\"");
        }
    }

    void edit(State &s, std::string_view text) const
    {
        s.fields = {};
        if (placeholder_ && !text.empty()) {
            s.code = *placeholder_;
            return;
        }
        s.code = text;
        const auto found = byCode_.find(text);
        if (found == byCode_.end())
            return;
        const Outcome &o = found->second;
        if (o.box)
            s.code = *o.box;
        s.fields = o.fields;
        s.infoShows += o.showsInfo;
    }

    void clear(State &s) const
    {
        s.code.clear();
        s.fields = {};
    }

private:
    void addSpecial(const SpecialRule &rule)
    {
        const auto &a = rule.actions;
        // The steps' kinds and fields; their texts are the rule's own.
        auto shaped = [&](std::initializer_list<Action> steps) {
            if (!std::equal(a.begin(), a.end(), steps.begin(), steps.end(), [](const Action &x, const Action &step) {
                    return x.kind == step.kind && (x.kind != ActionKind::WriteField || x.field == step.field);
                }))
                fail("a special rule of unexpected shape: \"" + std::string(rule.codes.front()) + "\"");
        };
        switch (rule.kind) {
        case RuleKind::Filter: { // the mask over the box, then the rebuke
            shaped({writeCodeBox({}), writeField(Field::Title, {})});
            Outcome o;
            o.box = std::string(a[0].text);
            o.fields[slot(Field::Title)] = a[1].text;
            for (std::string_view code : rule.codes)
                rewrite(code, o);
            break;
        }
        case RuleKind::Guard: { // an empty box and the Info window
            shaped({writeCodeBox({}), showInfoWindow});
            if (!a[0].text.empty())
                fail("a guard rule that writes text into the box");
            Outcome o;
            o.box = "";
            o.showsInfo = true;
            for (std::string_view code : rule.codes)
                rewrite(code, o);
            break;
        }
        case RuleKind::Author:
            shaped({writeField(Field::Author, {})});
            for (std::string_view code : rule.codes)
                merge(code, Field::Author, a[0].text);
            break;
        case RuleKind::Guest:
            shaped({writeField(Field::Title, {}), writeField(Field::AlbumTitle, {})});
            for (std::string_view code : rule.codes) {
                merge(code, Field::Title, a[0].text);
                merge(code, Field::AlbumTitle, a[1].text);
            }
            break;
        case RuleKind::Entry: fail("a catalogue entry among the special codes");
        }
    }

    // The first rule to rewrite the box wins: later rules see the new text.
    // Whatever earlier rules wrote is lost to the run on that new text.
    void rewrite(std::string_view code, const Outcome &o)
    {
        Outcome &slotFor = byCode_[std::string(code)];
        if (!slotFor.box)
            slotFor = o;
    }

    // Later writes win field by field; an absent write leaves the field alone.
    void merge(std::string_view code, Field f, Write w)
    {
        Outcome &o = byCode_[std::string(code)];
        if (w && !o.box)
            o.fields[slot(f)] = *w;
    }

    std::optional<std::string> placeholder_;
    std::map<std::string, Outcome, std::less<>> byCode_;
};

std::string shown(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::string describe(const std::string &code, const Fields &fields, int infoShows)
{
    std::string out = "code " + shown(code);
    for (Field f : allFields)
        out += ", " + std::string(fieldName(f)) + " " + shown(fields[slot(f)]);
    return out + ", Info shown " + std::to_string(infoShows) + " times";
}

void check(WindowId form, int step, std::string_view edit, const ModelWindow &w, const State &want)
{
    Fields got;
    for (Field f : allFields)
        got[slot(f)] = w.field(f);
    const bool same = w.code() == want.code && got == want.fields && w.infoShows() == want.infoShows;
    if (same && w.deepestNesting() <= 1)
        return;
    std::fprintf(stderr, "%s, edit %d (%.*s):\n  window %s\n  oracle %s\n  deepest nesting %d\n",
                 std::string(designName(form)).c_str(), step, static_cast<int>(edit.size()), edit.data(),
                 describe(w.code(), got, w.infoShows()).c_str(),
                 describe(want.code, want.fields, want.infoShows).c_str(), w.deepestNesting());
    fail("the model window and the oracle disagree");
}

const std::vector<Oracle> &oracles()
{
    static const std::vector<Oracle> all = [] {
        std::vector<Oracle> v;
        for (WindowId form : catalogueWindows)
            v.emplace_back(lookupTable(form));
        return v;
    }();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ScriptReader in(data, size);
    const std::size_t which = in.byte() % catalogueWindows.size();
    const WindowId form = catalogueWindows[which];
    const Oracle &oracle = oracles()[which];
    ModelWindow window(lookupTable(form));
    State want;

    for (int step = 1; !in.done(); ++step) {
        std::string text = window.code();
        std::string_view edit;
        switch (in.op()) {
        case Op::Type: {
            const std::size_t at = in.position(text.size());
            text.insert(at, 1, static_cast<char>(in.byte()));
            edit = "type";
            break;
        }
        case Op::Delete: {
            const std::size_t at = in.position(text.size());
            const std::size_t count = 1 + in.byte();
            if (at == text.size())
                continue; // nothing to delete: no edit, no change notified
            text.erase(at, count);
            edit = "delete";
            break;
        }
        case Op::Paste: {
            const std::size_t at = in.position(text.size());
            const std::string_view clip = in.text();
            if (clip.empty())
                continue;
            text.insert(at, clip);
            edit = "paste";
            break;
        }
        case Op::Replace:
            text = in.text();
            edit = "replace";
            break;
        case Op::Clear:
            window.clear();
            oracle.clear(want);
            check(form, step, "Clear", window, want);
            continue;
        }
        window.userEdit(text);
        oracle.edit(want, text);
        check(form, step, std::string(edit) + " leaving " + shown(text), window, want);
    }
    return 0;
}

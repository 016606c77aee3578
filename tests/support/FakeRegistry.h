// A registry held in memory for discovery tests. Keys are made on demand; subkeys list in the
// order they were first made. Every open and close is logged with the key's full path, so a
// test sees which keys were opened and that each was closed, and in which order.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "discovery/Registry.h"

namespace fjelmira::testing {

class FakeRegistry final : public Registry {
  public:
    struct Node {
        std::vector<std::pair<std::string, std::unique_ptr<Node>>> Subkeys;
        std::map<std::string, RegistryValue> Values;
        bool Unopenable = false;    // opening it finds nothing, as for a key deleted meanwhile
        bool AccessDenied = false;  // opening it throws
        bool ListingFails = false;  // listing its subkeys throws
    };

    // The key at a backslash-separated path below HKEY_LOCAL_MACHINE, made with its parents.
    Node& KeyAt(std::string_view path) {
        Node* node = &root_;
        ForEachPart(path, [&](std::string_view part) { node = &ChildOf(*node, part); });
        return *node;
    }

    // "open X" and "close X" for every key opened and closed, X its path below HKLM.
    std::vector<std::string> Log;

    int OpenCount() const {
        int open = 0;
        for (const std::string& entry : Log) {
            open += entry.starts_with("open ") ? 1 : entry.starts_with("close ") ? -1 : 0;
        }
        return open;
    }

    OpenKey Open(const Key* parent, std::string_view path) override {
        const FakeKey* from = static_cast<const FakeKey*>(parent);
        Node* node = from == nullptr ? &root_ : from->node;
        std::string fullPath = from == nullptr ? std::string() : from->path;
        bool found = true;
        ForEachPart(path, [&](std::string_view part) {
            if (!found) {
                return;
            }
            Node* child = FindChild(*node, part);
            found = child != nullptr;
            node = child;
            fullPath += (fullPath.empty() ? "" : "\\") + std::string(part);
        });
        if (!found || node->Unopenable) {
            return nullptr;
        }
        if (node->AccessDenied) {
            throw std::runtime_error("Ingen tilgang til " + fullPath);
        }
        return std::make_unique<FakeKey>(node, fullPath, Log);
    }

    std::vector<std::string> SubkeyNames(const Key& key) override {
        const auto& fake = static_cast<const FakeKey&>(key);
        if (fake.node->ListingFails) {
            throw std::runtime_error("Kan ikke liste " + fake.path);
        }
        std::vector<std::string> names;
        for (const auto& [name, child] : fake.node->Subkeys) {
            names.push_back(name);
        }
        return names;
    }

    RegistryValue Read(const Key& key, std::string_view name) override {
        const auto& fake = static_cast<const FakeKey&>(key);
        const auto found = fake.node->Values.find(std::string(name));
        return found == fake.node->Values.end() ? RegistryValue{} : found->second;
    }

  private:
    struct FakeKey final : Key {
        FakeKey(Node* n, std::string p, std::vector<std::string>& l)
            : node(n), path(std::move(p)), log(l) {
            log.push_back("open " + path);
        }
        ~FakeKey() override { log.push_back("close " + path); }
        Node* node;
        std::string path;
        std::vector<std::string>& log;
    };

    template <typename F>
    static void ForEachPart(std::string_view path, F&& f) {
        while (!path.empty()) {
            const std::size_t slash = path.find('\\');
            f(path.substr(0, slash));
            path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        }
    }

    static Node* FindChild(Node& node, std::string_view name) {
        for (auto& [childName, child] : node.Subkeys) {
            if (childName == name) {
                return child.get();
            }
        }
        return nullptr;
    }

    static Node& ChildOf(Node& node, std::string_view name) {
        if (Node* child = FindChild(node, name)) {
            return *child;
        }
        node.Subkeys.emplace_back(std::string(name), std::make_unique<Node>());
        return *node.Subkeys.back().second;
    }

    Node root_;
};

}  // namespace fjelmira::testing

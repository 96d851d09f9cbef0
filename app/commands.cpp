#include "app/commands.h"

#include <map>

namespace commands {

namespace {

template <typename Key, typename Handler> std::map<Key, Handler> &Registry() {
    static std::map<Key, Handler> registry;
    return registry;
}

template <typename Key, typename Handler> const Handler *Lookup(const Key &key) {
    auto &registry = Registry<Key, Handler>();
    auto it = registry.find(key);
    // a handler registered empty takes its command away again
    return it == registry.end() || !it->second ? nullptr : &it->second;
}

} // namespace

void Register(const QString &name, CommandHandler handler) {
    Registry<QString, CommandHandler>()[name] = std::move(handler);
}
const CommandHandler *Find(const QString &name) {
    return Lookup<QString, CommandHandler>(name);
}

void RegisterEditor(int formCode, CommandHandler handler) {
    Registry<int, CommandHandler>()[formCode] = std::move(handler);
}
void RegisterPrinter(int formCode, PrintHandler handler) {
    Registry<int, PrintHandler>()[formCode] = std::move(handler);
}
const CommandHandler *FindEditor(int formCode) {
    return Lookup<int, CommandHandler>(formCode);
}
const PrintHandler *FindPrinter(int formCode) {
    return Lookup<int, PrintHandler>(formCode);
}

} // namespace commands

/*
 * Stands in for the game engine in plugin tests: EngineCalls fills the engine function table, and
 * each entry reaches the engine made current by its constructor through Current(). The engine
 * keeps a pool of strings addressed by offsets from pStringBase, a fixed edict array whose slots 1
 * to kMaxPlayers pair with Player records, info buffers, cvars, user messages and server commands.
 * Console text is cut by SplitCommandLines and each piece goes through RunOneCommand, which sets
 * the words read back by Cmd_Argv and Cmd_Args. Misuse by a plugin is noted with Fault instead of
 * stopping the run, and outputs are kept for tests to inspect.
 */
#include "test_engine.h"

#include "command_words.h"
#include "format_text.h"
#include "info_buffer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace testhost {

namespace {

// The string pool holds 1 MiB of NUL-terminated texts; offset 0 is the empty text.
constexpr std::size_t kStringPoolSize = 1 << 20;
// Nesting limit for exec scripts, counted from the console line that started them.
constexpr int kMaxExecDepth = 16;

TestEngine* g_current = nullptr;

// Only ASCII letters change; command and cvar names are compared in this form.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}
}  // namespace

std::optional<int> MessageReader::Byte()
{
    // Each read moves on by one byte; past the end the reader gives nullopt.
    if (pos_ >= bytes_.size())
        return std::nullopt;
    return bytes_[pos_++];
}

// Reads up to and past the next NUL; a text that runs to the end without one gives nullopt, with
// the reader already at the end.
std::optional<std::string> MessageReader::String()
{
    std::string text;
    while (pos_ < bytes_.size()) {
        const unsigned char c = bytes_[pos_++];
        if (c == 0)
            return text;
        text += static_cast<char>(c);
    }
    return std::nullopt;
}

// The engine's table entries: each forwards to the current engine.
struct EngineCalls {
    static TestEngine& E() { return TestEngine::Current(); }

    static void ServerCommand(const char* line)
    {
        if (line == nullptr)
            return E().Fault("pfnServerCommand: null text");
        // Each queued text is also kept in queuedHistory_, which tests can read after
        // ServerExecute has emptied queued_.
        E().queued_.emplace_back(line);
        E().queuedHistory_.emplace_back(line);
    }
    static void ServerExecute() { E().ExecuteQueuedServerCommands(); }

    static void ClientCommand(edict_t* entity, const char* format, ...)
    {
        va_list arguments;
        va_start(arguments, format);
        std::string text = FormatV(format, arguments);
        va_end(arguments);
        Player* player = E().PlayerOf(entity);
        if (player == nullptr)
            return E().Fault("pfnClientCommand: not a connected player");
        // The text is recorded, then handed to the player's client endpoint, if one is set, which
        // runs it as server text.
        player->consoleTexts.push_back(text);
        if (player->client)
            player->client->RunServerText(text);
    }

    static void MessageBegin(int destination, int type, const float* origin, edict_t* entity)
    {
        // A second begin is reported but still replaces the open message, so the earlier one is
        // never stored.
        if (E().openMessage_)
            E().Fault("pfnMessageBegin: the previous message was not ended");
        UserMessage message;
        message.destination = destination;
        message.type = type;
        message.hasOrigin = origin != nullptr;
        // A pointer outside the edict array gives entityIndex -1 and a fault.
        if (entity != nullptr) {
            message.entityIndex = E().IndexOf(entity);
            if (message.entityIndex < 0)
                E().Fault("pfnMessageBegin: entity is no edict");
        }
        // One-player messages must go to a connected player; other destinations take any entity or
        // none.
        if (destination == MSG_ONE || destination == MSG_ONE_UNRELIABLE) {
            if (E().PlayerOf(entity) == nullptr)
                E().Fault("pfnMessageBegin: MSG_ONE to an entity that is no connected player");
        }
        E().openMessage_ = std::move(message);
    }
    static void MessageEnd()
    {
        if (!E().openMessage_)
            return E().Fault("pfnMessageEnd: no message begun");
        // Only ended messages reach messages_, so a message never ended is never seen by
        // MessagesTo.
        E().messages_.push_back(std::move(*E().openMessage_));
        E().openMessage_.reset();
    }
    static void Append(const void* data, std::size_t size)
    {
        if (!E().openMessage_)
            return E().Fault("pfnWrite*: no message begun");
        const auto* bytes = static_cast<const unsigned char*>(data);
        E().openMessage_->bytes.insert(E().openMessage_->bytes.end(), bytes, bytes + size);
    }
    static void WriteByte(int value)
    {
        const auto b = static_cast<unsigned char>(value);
        Append(&b, 1);
    }
    static void WriteShort(int value)
    {
        // Little-endian: 0x1234 is written as 0x34 then 0x12; bits above the low 16 are dropped.
        const unsigned char b[2] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
        Append(b, 2);
    }
    static void WriteLong(int value)
    {
        // Four bytes, lowest first, so -1 becomes FF FF FF FF.
        const auto v = static_cast<std::uint32_t>(value);
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        Append(b, 4);
    }
    // An angle is scaled into one byte: 90 degrees gives 90*256/360 = 64.
    static void WriteAngle(float value) { WriteByte(static_cast<int>(value * 256 / 360)); }
    // Coordinates are sent in eighths: 1.5 gives the short 12.
    static void WriteCoord(float value) { WriteShort(static_cast<int>(value * 8)); }
    static void WriteString(const char* value)
    {
        if (value == nullptr)
            value = "";
        // The terminating NUL is written too, which is what MessageReader::String looks for; a
        // null value sends a lone NUL.
        Append(value, std::strlen(value) + 1);
    }
    static void WriteEntity(int value) { WriteShort(value); }

    static void CVarRegister(cvar_t* record) { E().RegisterCvar(record); }
    static float CVarGetFloat(const char* name)
    {
        // A missing cvar or a null name reads as 0 here and as the empty text in CVarGetString.
        TestEngine::CvarEntry* entry = name ? E().FindEntry(name) : nullptr;
        return entry ? entry->record->value : 0.0f;
    }
    static const char* CVarGetString(const char* name)
    {
        TestEngine::CvarEntry* entry = name ? E().FindEntry(name) : nullptr;
        return entry ? entry->record->string : "";
    }
    static void CVarSetFloat(const char* name, float value)
    {
        char text[64];
        // %g gives the short form: 0.5 becomes "0.5" and 1000000 becomes "1e+06"; a cvar not yet
        // known is created by SetCvar.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        if (name != nullptr)
            E().SetCvar(name, text);
    }
    static void CVarSetString(const char* name, const char* value)
    {
        if (name != nullptr && value != nullptr)
            E().SetCvar(name, value);
    }
    static cvar_t* CVarGetPointer(const char* name) { return name ? E().FindCvar(name) : nullptr; }
    static void CvarDirectSet(cvar_t* record, const char* value)
    {
        // Goes by the record's name, so a record never registered leads to a new engine-owned cvar
        // of that name while the record itself stays unchanged.
        if (record != nullptr && record->name != nullptr && value != nullptr)
            E().SetCvar(record->name, value);
    }

    static void AlertMessage(ALERT_TYPE level, const char* format, ...)
    {
        va_list arguments;
        va_start(arguments, format);
        E().alerts_.push_back({level, FormatV(format, arguments)});
        va_end(arguments);
    }

    static const char* SzFromIndex(string_t offset) { return E().globals_.pStringBase + offset; }
    static string_t AllocString(const char* text) { return E().AllocString(text ? text : ""); }
    static entvars_t* GetVarsOfEnt(edict_t* entity) { return entity ? &entity->v : nullptr; }
    static edict_t* PEntityOfEntOffset(int offset)
    {
        // Offsets must be whole multiples of the edict size: 3*sizeof(edict_t) gives edict 3, and
        // Edict rejects indexes past the array.
        if (offset < 0 || offset % static_cast<int>(sizeof(edict_t)) != 0)
            return nullptr;
        return E().Edict(offset / static_cast<int>(sizeof(edict_t)));
    }
    static int EntOffsetOfPEntity(const edict_t* entity)
    {
        const int index = E().IndexOf(entity);
        // A bad pointer is reported and answered with offset 0, the world edict.
        if (index < 0) {
            E().Fault("pfnEntOffsetOfPEntity: not an edict");
            return 0;
        }
        return index * static_cast<int>(sizeof(edict_t));
    }
    static int IndexOfEdict(const edict_t* entity)
    {
        // A null entity answers 0 without a fault; a foreign pointer answers 0 with one.
        if (entity == nullptr)
            return 0;
        const int index = E().IndexOf(entity);
        if (index < 0) {
            E().Fault("pfnIndexOfEdict: not an edict");
            return 0;
        }
        return index;
    }
    static edict_t* PEntityOfEntIndex(int index)
    {
        // Player slots nobody uses count as missing entities.
        if (index >= 1 && index <= kMaxPlayers && !E().players_[static_cast<std::size_t>(index)].inUse)
            return nullptr;
        return E().Edict(index);
    }
    static edict_t* FindEntityByVars(entvars_t* vars)
    {
        // Linear search by the address of each edict's entvars.
        for (edict_t& e : E().edicts_) {
            if (&e.v == vars)
                return &e;
        }
        return nullptr;
    }
    static int RegUserMsg(const char* name, int size) { return E().RegisterUserMessage(name ? name : "", size); }

    static void ClientPrintf(edict_t* entity, PRINT_TYPE destination, const char* text)
    {
        Player* player = E().PlayerOf(entity);
        if (player == nullptr)
            return E().Fault("pfnClientPrintf: not a connected player");
        player->prints.push_back({destination, text ? text : ""});
    }
    static void ServerPrint(const char* text) { E().serverConsole_ += text ? text : ""; }
    static const char* CmdArgs() { return E().args_.c_str(); }
    static const char* CmdArgv(int index)
    {
        // Indexes outside what Cmd_Argc reports give the empty text.
        if (index < 0 || static_cast<std::size_t>(index) >= E().words_.size())
            return "";
        return E().words_[static_cast<std::size_t>(index)].c_str();
    }
    static int CmdArgc() { return static_cast<int>(E().words_.size()); }

    static std::int32_t RandomLong(std::int32_t low, std::int32_t high)
    {
        TestEngine& e = E();
        std::int32_t value;
        // Queued values are used first, in order; after that each call gives low plus a counter
        // that grows by one per call, so repeated RandomLong(5, 10) calls step upward until
        // clamped at 10. The result is clamped into [low, high], and a reversed range returns low
        // after still using up a value.
        if (!e.randomQueue_.empty()) {
            value = e.randomQueue_.front();
            e.randomQueue_.erase(e.randomQueue_.begin());
        } else {
            value = low + e.randomCounter_++;
        }
        if (high < low)
            return low;
        return std::clamp(value, low, high);
    }
    // Always the middle of the range: 0 to 10 gives 5.
    static float RandomFloat(float low, float high) { return low + (high - low) / 2; }
    static float Time() { return E().globals_.time; }

    static void GetGameDir(char* folder)
    {
        if (folder == nullptr)
            return E().Fault("pfnGetGameDir: null buffer");
        // Copies the directory with its NUL; the caller's buffer must hold gameDir_.size()+1
        // bytes.
        std::memcpy(folder, E().gameDir_.c_str(), E().gameDir_.size() + 1);
    }
    static void CvarRegisterVariable(cvar_t* record) { E().RegisterCvar(record); }
    static int NumberOfEntities() { return kMaxEntities; }

    static char* GetInfoKeyBuffer(edict_t* entity) { return E().InfoBufferOf(entity); }
    static char* InfoKeyValue(char* buffer, const char* key)
    {
        // The answer lives in the KeepText ring, so it stays valid only until the ring comes back
        // round to its slot.
        if (buffer == nullptr || key == nullptr)
            return const_cast<char*>(E().KeepText({}));
        return const_cast<char*>(E().KeepText(InfoValue(buffer, key)));
    }
    // Maps a raw buffer pointer back to its owning string by comparing addresses with data(); a
    // pointer taken before the string was reassigned may no longer match, and the shared empty
    // buffer from InfoBufferOf matches none of these.
    static std::string* OwnerOfInfo(char* buffer)
    {
        TestEngine& e = E();
        if (buffer == e.localInfo_.data())
            return &e.localInfo_;
        if (buffer == e.serverInfo_.data())
            return &e.serverInfo_;
        for (Player& p : e.players_) {
            if (buffer == p.info.data())
                return &p.info;
        }
        return nullptr;
    }
    static void SetKeyValue(char* buffer, const char* key, const char* value)
    {
        std::string* owner = OwnerOfInfo(buffer);
        if (owner == nullptr || key == nullptr || value == nullptr)
            return E().Fault("pfnSetKeyValue: unknown info buffer");
        // SetInfoValue silently refuses backslashes and double quotes and treats an empty value as
        // removal.
        SetInfoValue(*owner, key, value);
    }
    static void SetClientKeyValue(int, char* buffer, const char* key, const char* value)
    {
        // The client index is ignored; the buffer pointer alone picks the target.
        SetKeyValue(buffer, key, value);
    }
    static void InfoRemoveKey(char* buffer, const char* key)
    {
        std::string* owner = OwnerOfInfo(buffer);
        if (owner == nullptr || key == nullptr)
            return E().Fault("pfnInfo_RemoveKey: unknown info buffer");
        RemoveInfoKey(*owner, key);
    }

    static int GetPlayerUserId(edict_t* entity)
    {
        Player* player = E().PlayerOf(entity);
        // Non-players give -1 here, all bits set from GetPlayerWONId and the empty text from
        // GetPlayerAuthId.
        return player ? player->userId : -1;
    }
    static unsigned int GetPlayerWONId(edict_t* entity)
    {
        Player* player = E().PlayerOf(entity);
        return player ? player->wonId : 0xFFFFFFFFu;
    }
    static const char* GetPlayerAuthId(edict_t* entity)
    {
        Player* player = E().PlayerOf(entity);
        return player ? player->authId.c_str() : "";
    }
    static int IsDedicatedServer() { return 1; }
    static void AddServerCommand(const char* name, void (*handler)())
    {
        if (name == nullptr || handler == nullptr)
            return E().Fault("pfnAddServerCommand: null name or handler");
        // Names match without case, and registering a name again keeps the first handler and only
        // prints the engine's message.
        const std::string key = Lower(name);
        if (E().commands_.count(key) != 0) {
            E().serverConsole_ += std::string("Cmd_AddCommand: ") + name + " already defined\n";
            return;
        }
        E().commands_.emplace(key, handler);
        // commandNames_ keeps the spelling the plugin used, in registration order.
        E().commandNames_.emplace_back(name);
    }
};

TestEngine::TestEngine()
    : strings_(std::make_unique<char[]>(kStringPoolSize))
{
    // Engines nest like hosts: the engine replaced becomes current again when this one is
    // destroyed.
    previous_ = g_current;
    g_current = this;

    // Offset 0 holds the empty text, so string_t 0 always reads as empty and real strings start at
    // offset 1.
    strings_[0] = '\0';
    stringsUsed_ = 1;
    globals_.pStringBase = strings_.get();
    globals_.maxClients = kMaxPlayers;
    globals_.maxEntities = kMaxEntities;
    globals_.time = 1.0f;
    // Every edict starts free except the world at index 0.
    for (edict_t& e : edicts_)
        e.free = TRUE;
    edicts_[0].free = FALSE;
    edicts_[0].v.classname = AllocString("worldspawn");

    auto& t = table_;
    t.pfnServerCommand = &EngineCalls::ServerCommand;
    t.pfnServerExecute = &EngineCalls::ServerExecute;
    t.pfnClientCommand = &EngineCalls::ClientCommand;
    t.pfnMessageBegin = &EngineCalls::MessageBegin;
    t.pfnMessageEnd = &EngineCalls::MessageEnd;
    t.pfnWriteByte = &EngineCalls::WriteByte;
    t.pfnWriteChar = &EngineCalls::WriteByte;
    t.pfnWriteShort = &EngineCalls::WriteShort;
    t.pfnWriteLong = &EngineCalls::WriteLong;
    t.pfnWriteAngle = &EngineCalls::WriteAngle;
    t.pfnWriteCoord = &EngineCalls::WriteCoord;
    t.pfnWriteString = &EngineCalls::WriteString;
    t.pfnWriteEntity = &EngineCalls::WriteEntity;
    t.pfnCVarRegister = &EngineCalls::CVarRegister;
    t.pfnCVarGetFloat = &EngineCalls::CVarGetFloat;
    t.pfnCVarGetString = &EngineCalls::CVarGetString;
    t.pfnCVarSetFloat = &EngineCalls::CVarSetFloat;
    t.pfnCVarSetString = &EngineCalls::CVarSetString;
    t.pfnAlertMessage = &EngineCalls::AlertMessage;
    t.pfnSzFromIndex = &EngineCalls::SzFromIndex;
    t.pfnAllocString = &EngineCalls::AllocString;
    t.pfnGetVarsOfEnt = &EngineCalls::GetVarsOfEnt;
    t.pfnPEntityOfEntOffset = &EngineCalls::PEntityOfEntOffset;
    t.pfnEntOffsetOfPEntity = &EngineCalls::EntOffsetOfPEntity;
    t.pfnIndexOfEdict = &EngineCalls::IndexOfEdict;
    t.pfnPEntityOfEntIndex = &EngineCalls::PEntityOfEntIndex;
    t.pfnFindEntityByVars = &EngineCalls::FindEntityByVars;
    t.pfnRegUserMsg = &EngineCalls::RegUserMsg;
    t.pfnClientPrintf = &EngineCalls::ClientPrintf;
    t.pfnServerPrint = &EngineCalls::ServerPrint;
    t.pfnCmd_Args = &EngineCalls::CmdArgs;
    t.pfnCmd_Argv = &EngineCalls::CmdArgv;
    t.pfnCmd_Argc = &EngineCalls::CmdArgc;
    t.pfnRandomLong = &EngineCalls::RandomLong;
    t.pfnRandomFloat = &EngineCalls::RandomFloat;
    t.pfnTime = &EngineCalls::Time;
    t.pfnGetGameDir = &EngineCalls::GetGameDir;
    t.pfnCvar_RegisterVariable = &EngineCalls::CvarRegisterVariable;
    t.pfnNumberOfEntities = &EngineCalls::NumberOfEntities;
    t.pfnGetInfoKeyBuffer = &EngineCalls::GetInfoKeyBuffer;
    t.pfnInfoKeyValue = &EngineCalls::InfoKeyValue;
    t.pfnSetKeyValue = &EngineCalls::SetKeyValue;
    t.pfnSetClientKeyValue = &EngineCalls::SetClientKeyValue;
    t.pfnGetPlayerUserId = &EngineCalls::GetPlayerUserId;
    t.pfnIsDedicatedServer = &EngineCalls::IsDedicatedServer;
    t.pfnCVarGetPointer = &EngineCalls::CVarGetPointer;
    t.pfnGetPlayerWONId = &EngineCalls::GetPlayerWONId;
    t.pfnInfo_RemoveKey = &EngineCalls::InfoRemoveKey;
    t.pfnCvar_DirectSet = &EngineCalls::CvarDirectSet;
    t.pfnAddServerCommand = &EngineCalls::AddServerCommand;
    t.pfnGetPlayerAuthId = &EngineCalls::GetPlayerAuthId;

    // developer exists from the start with the text "0"; its name is a literal and the engine owns
    // its record.
    CvarEntry developer;
    developer.owned = std::make_unique<cvar_t>();
    developer.owned->name = "developer";
    developer.record = developer.owned.get();
    auto [it, inserted] = cvars_.emplace("developer", std::move(developer));
    StoreCvarText(it->second, "0");
}

TestEngine::~TestEngine()
{
    if (g_current == this)
        g_current = previous_;
}

TestEngine& TestEngine::Current()
{
    // A table entry called with no engine alive stops the process with a message.
    if (g_current == nullptr) {
        std::fputs("testhost: engine call with no engine\n", stderr);
        std::abort();
    }
    return *g_current;
}

void TestEngine::Fault(std::string text)
{
    // Faults are only collected; the call that found one goes on or returns a neutral answer.
    faults_.push_back(std::move(text));
}

edict_t* TestEngine::Edict(int index)
{
    if (index < 0 || index >= kMaxEntities)
        return nullptr;
    return &edicts_[static_cast<std::size_t>(index)];
}

int TestEngine::IndexOf(const edict_t* entity) const
{
    if (entity == nullptr)
        return -1;
    // Compare addresses as integers: the pointer may come from anywhere.
    const auto address = reinterpret_cast<std::uintptr_t>(entity);
    const auto first = reinterpret_cast<std::uintptr_t>(edicts_.data());
    // Pointers outside the array, or inside it but not at the start of an edict, give -1: an
    // address 8 bytes into edict 2 is rejected.
    if (address < first || address >= first + sizeof(edicts_))
        return -1;
    if ((address - first) % sizeof(edict_t) != 0)
        return -1;
    return static_cast<int>((address - first) / sizeof(edict_t));
}

std::string_view TestEngine::Text(string_t offset) const
{
    // Offsets outside the used part of the pool give the empty view.
    if (offset < 0 || static_cast<std::size_t>(offset) >= stringsUsed_)
        return {};
    return globals_.pStringBase + offset;
}

string_t TestEngine::AllocString(std::string_view text)
{
    // The text and its NUL must fit: with 1 byte used, "abc" returns offset 1 and leaves 5 used.
    // When the pool is full the fault is recorded and 0, the empty text, is returned.
    if (stringsUsed_ + text.size() + 1 > kStringPoolSize) {
        Fault("string pool exhausted");
        return 0;
    }
    const auto offset = static_cast<string_t>(stringsUsed_);
    std::memcpy(strings_.get() + stringsUsed_, text.data(), text.size());
    strings_[stringsUsed_ + text.size()] = '\0';
    stringsUsed_ += text.size() + 1;
    return offset;
}

edict_t* TestEngine::AddPlayer(int slot, std::string_view name, int team, bool bot)
{
    Player& player = PlayerAt(slot);
    // A reused slot is reset first, so nothing from an earlier player carries over.
    player = Player{};
    player.inUse = true;
    // Ids follow from the slot: slot 3 gets user id 3, WON id 1003 and an auth id ending in 3.
    player.wonId = 1000u + static_cast<unsigned>(slot);
    player.userId = slot;
    player.authId = "STEAM_0:0:" + std::to_string(slot);
    // A test can install clientFactory_ to choose the endpoint; otherwise a RecordingClient is
    // used.
    player.client = clientFactory_ ? clientFactory_(slot) : std::make_unique<RecordingClient>();
    edict_t& e = edicts_[static_cast<std::size_t>(slot)];
    e = edict_t{};
    e.v.classname = AllocString("player");
    e.v.flags = FL_CLIENT | (bot ? FL_FAKECLIENT : 0);
    e.v.team = team;
    e.v.pContainingEntity = &e;
    // The name goes both into the info buffer and, as a pool string, into netname.
    SetPlayerName(slot, name);
    return &e;
}

void TestEngine::RemovePlayer(int slot)
{
    // Afterwards PlayerOf and PEntityOfEntIndex give null for this slot.
    PlayerAt(slot) = Player{};
    edicts_[static_cast<std::size_t>(slot)] = edict_t{};
    edicts_[static_cast<std::size_t>(slot)].free = TRUE;
}

void TestEngine::SetPlayerName(int slot, std::string_view name)
{
    SetInfoValue(PlayerAt(slot).info, "name", name);
    // Each rename takes fresh pool space; the old netname text stays in the pool until
    // ClearStrings.
    edicts_[static_cast<std::size_t>(slot)].v.netname = AllocString(name);
}

void TestEngine::SetPlayerTeam(int slot, int team)
{
    // Called only for its range check, which stops the process on a bad slot.
    PlayerAt(slot);
    edicts_[static_cast<std::size_t>(slot)].v.team = team;
}

Player& TestEngine::PlayerAt(int slot)
{
    // Slots run from 1 to kMaxPlayers; anything else is a test error and stops the process.
    if (slot < 1 || slot > kMaxPlayers) {
        std::fprintf(stderr, "testhost: no player slot %d\n", slot);
        std::abort();
    }
    return players_[static_cast<std::size_t>(slot)];
}

void TestEngine::SetClient(int slot, std::unique_ptr<ClientEndpoint> client)
{
    PlayerAt(slot).client = std::move(client);
}

Player* TestEngine::PlayerOf(const edict_t* entity)
{
    const int index = IndexOf(entity);
    // Only edicts 1 to kMaxPlayers whose Player is in use count as connected players.
    if (index < 1 || index > kMaxPlayers)
        return nullptr;
    Player& player = players_[static_cast<std::size_t>(index)];
    return player.inUse ? &player : nullptr;
}

char* TestEngine::InfoBufferOf(edict_t* entity)
{
    // Null means the localinfo buffer, the world edict means the server info and a connected
    // player means its own info; anything else gets a shared empty buffer, cleared on each such
    // call.
    if (entity == nullptr)
        return localInfo_.data();
    const int index = IndexOf(entity);
    if (index == 0)
        return serverInfo_.data();
    if (Player* player = PlayerOf(entity))
        return player->info.data();
    emptyInfo_.clear();
    return emptyInfo_.data();
}

const char* TestEngine::KeepText(std::string text)
{
    // Keeps texts alive in a fixed ring of slots: each call reuses the oldest slot, so a returned
    // pointer is overwritten once textRing_.size() more texts have been kept.
    std::string& slot = textRing_[textRingNext_];
    textRingNext_ = (textRingNext_ + 1) % textRing_.size();
    slot = std::move(text);
    return slot.c_str();
}

int TestEngine::RegisterUserMessage(std::string_view name, int size)
{
    // Registering a name again returns its first id and keeps the first size.
    if (auto it = userMessages_.find(name); it != userMessages_.end())
        return it->second.first;
    const int id = nextUserMessage_++;
    userMessages_.emplace(std::string(name), std::make_pair(id, size));
    return id;
}

int TestEngine::UserMessageId(std::string_view name) const
{
    auto it = userMessages_.find(name);
    // 0 stands for an unknown name.
    return it == userMessages_.end() ? 0 : it->second.first;
}

const char* TestEngine::UserMessageName(int id, int* size) const
{
    // Linear search by id; null when no message has it.
    for (const auto& [name, entry] : userMessages_) {
        if (entry.first == id) {
            if (size != nullptr)
                *size = entry.second;
            return name.c_str();
        }
    }
    return nullptr;
}

void TestEngine::QueueRandom(std::vector<std::int32_t> values)
{
    randomQueue_.insert(randomQueue_.end(), values.begin(), values.end());
}

TestEngine::CvarEntry* TestEngine::FindEntry(std::string_view name)
{
    // Names are looked up in lower case, so "Developer" finds the developer cvar.
    auto it = cvars_.find(Lower(name));
    return it == cvars_.end() ? nullptr : &it->second;
}

cvar_t* TestEngine::FindCvar(std::string_view name)
{
    CvarEntry* entry = FindEntry(name);
    return entry ? entry->record : nullptr;
}

void TestEngine::StoreCvarText(CvarEntry& entry, std::string_view text)
{
    // The record's string points into entry.text, so it stays valid until the next store; value
    // follows atof: "3.5x" gives 3.5 and "abc" gives 0.
    entry.text = std::string(text);
    entry.record->string = entry.text.c_str();
    entry.record->value = static_cast<float>(std::atof(entry.text.c_str()));
}

void TestEngine::SetCvar(std::string_view name, std::string_view text)
{
    CvarEntry* entry = FindEntry(name);
    // Setting an unknown name creates an engine-owned record whose name points at the lower-cased
    // map key.
    if (entry == nullptr) {
        CvarEntry fresh;
        fresh.owned = std::make_unique<cvar_t>();
        fresh.record = fresh.owned.get();
        auto [it, inserted] = cvars_.emplace(Lower(name), std::move(fresh));
        entry = &it->second;
        entry->record->name = it->first.c_str();
    }
    StoreCvarText(*entry, text);
}

void TestEngine::RegisterCvar(cvar_t* record)
{
    // Records without a name or a default text are only reported.
    if (record == nullptr || record->name == nullptr || record->string == nullptr)
        return Fault("pfnCVarRegister: incomplete record");
    // Every attempt is recorded, duplicates included.
    cvarRegistrations_.push_back({record->name, record->string, record->flags});
    if (CvarEntry* existing = FindEntry(record->name)) {
        // Registering the same record twice is silent; a different record under a taken name
        // prints the message and is not stored.
        if (existing->record != record)
            serverConsole_ += std::string("Can't register variable ") + record->name + ", already defined\n";
        return;
    }
    CvarEntry entry;
    entry.record = record;
    // external marks records that live in the plugin, which ForgetPlugin drops; the record takes
    // its string and value from its own default text.
    entry.external = true;
    auto [it, inserted] = cvars_.emplace(Lower(record->name), std::move(entry));
    StoreCvarText(it->second, record->string);
}

void TestEngine::ForgetPlugin()
{
    // Engine-owned cvars and their values stay; plugin records and every server command go.
    std::erase_if(cvars_, [](const auto& item) { return item.second.external; });
    commands_.clear();
    commandNames_.clear();
}

bool TestEngine::HasServerCommand(std::string_view name) const
{
    return commands_.count(Lower(name)) != 0;
}

void TestEngine::SetCurrentCommand(std::string_view line)
{
    // Cmd_Argv, Cmd_Argc and Cmd_Args read what is stored here until the next command replaces it.
    CommandWords split = SplitCommand(line);
    words_ = std::move(split.words);
    args_ = std::move(split.args);
}

void TestEngine::SetCurrentCommand(std::vector<std::string> words, std::string args)
{
    words_ = std::move(words);
    args_ = std::move(args);
}

void TestEngine::ClearRecords()
{
    // Only the records are emptied; players, cvars, commands, user message ids and texts still
    // queued stay.
    serverConsole_.clear();
    alerts_.clear();
    messages_.clear();
    faults_.clear();
    cvarRegistrations_.clear();
    queuedHistory_.clear();
    for (Player& player : players_) {
        player.prints.clear();
        player.consoleTexts.clear();
    }
}

void TestEngine::ClearStrings()
{
    // Resets the pool to its empty text and allocates again the strings the engine itself set: the
    // world's classname and each connected player's classname and netname, the last taken from the
    // info buffer.
    stringsUsed_ = 1;
    for (std::size_t index = 0; index < edicts_.size(); ++index) {
        edict_t& e = edicts_[index];
        if (index != 0 && e.free)
            continue;
        if (index == 0) {
            e.v.classname = AllocString("worldspawn");
        } else if (index <= static_cast<std::size_t>(kMaxPlayers) && players_[index].inUse) {
            e.v.classname = AllocString("player");
            e.v.netname = AllocString(InfoValue(players_[index].info, "name"));
        }
    }
}

void TestEngine::RunServerConsole(std::string_view text)
{
    // Each line or ';'-separated piece runs at depth 0.
    for (const std::string& line : SplitCommandLines(text))
        RunOneCommand(line, 0);
}

void TestEngine::RunOneCommand(std::string_view line, int depth)
{
    // The words are set before any handler runs, so a plugin command handler reads its own
    // arguments through Cmd_Argv.
    SetCurrentCommand(line);
    if (words_.empty())
        return;
    const std::string name = words_[0];
    // Lookup order is plugin commands, then exec, then cvars, so a command with a cvar's name
    // hides that cvar.
    if (auto it = commands_.find(Lower(name)); it != commands_.end()) {
        it->second();
        return;
    }
    if (Lower(name) == "exec") {
        if (words_.size() < 2) {
            serverConsole_ += "exec <filename> : execute a script file\n";
            return;
        }
        RunExec(words_[1], depth);
        return;
    }
    if (CvarEntry* entry = FindEntry(name)) {
        // A cvar name alone prints its value, as in "developer" is "0"; with arguments only the
        // second word is stored.
        if (words_.size() < 2)
            serverConsole_ += "\"" + name + "\" is \"" + entry->text + "\"\n";
        else
            StoreCvarText(*entry, words_[1]);
        return;
    }
    serverConsole_ += "Unknown command: " + name + "\n";
}

void TestEngine::RunExec(std::string_view file, int depth)
{
    // An exec chain stops at kMaxExecDepth: a script that execs itself is read 16 times, then the
    // 17th exec prints "exec: too deep".
    if (depth >= kMaxExecDepth) {
        serverConsole_ += "exec: too deep\n";
        return;
    }
    // Files are read relative to gameDir_.
    std::ifstream in(gameDir_ + "/" + std::string(file), std::ios::binary);
    if (!in) {
        serverConsole_ += "couldn't exec " + std::string(file) + "\n";
        return;
    }
    std::stringstream content;
    content << in.rdbuf();
    const std::vector<std::string> lines = SplitCommandLines(content.str());
    for (const std::string& line : lines)
        RunOneCommand(line, depth + 1);
}

void TestEngine::ExecuteQueuedServerCommands()
{
    // The front is taken out before it runs, so texts a command queues while running are appended
    // and run in this same call.
    while (!queued_.empty()) {
        std::string text = std::move(queued_.front());
        queued_.erase(queued_.begin());
        for (const std::string& line : SplitCommandLines(text))
            RunOneCommand(line, 0);
    }
}

std::vector<UserMessage> TestEngine::MessagesTo(int slot) const
{
    std::vector<UserMessage> result;
    for (const UserMessage& message : messages_) {
        // Matches by the entity given to MessageBegin, whatever the destination.
        if (message.entityIndex == slot)
            result.push_back(message);
    }
    return result;
}

}  // namespace testhost

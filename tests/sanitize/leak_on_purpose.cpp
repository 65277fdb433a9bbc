// Leaks a string of its own on purpose, so that a test can see the leak check report it
// through the suppression lists we run with: a list that names a whole library such as
// Qt Core would hide every leaked QString of ours.
#include <QString>

#include <cstdio>
#include <new>
#include <thread>

namespace {

struct Record
{
    QString text;
};

// The record is freed without its destructor, as a C-style free of an object would do: its
// text's block, allocated inside Qt Core, is lost.
__attribute__((noinline)) void dropRecordWithoutItsText(int seed)
{
    auto *record = new Record{QString::number(seed).repeated(64)};
    std::fprintf(stderr, "%d characters\n", int(record->text.size()));
    ::operator delete(record);
}

} // namespace

int main(int argc, char **)
{
    // On a thread of its own: the check at exit scans the stacks and registers of live threads
    // only, so no stale copy of the lost pointer can make the block look reachable.
    std::thread(dropRecordWithoutItsText, argc).join();
    return 0;
}

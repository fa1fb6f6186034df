// datagen OUTDIR [--contact-sheets DIR]
// Writes the complete data folder (pictures, font, effects, music) into OUTDIR,
// which is <build>/Data/575 in the normal build. Jobs run on a few threads;
// each job's output depends on nothing but its own code, so every run gives
// the same bytes.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "datagen.h"

namespace {

// One unit of work: a label for the failure message and a closure that writes one output file,
// returning false if it could not.
struct Job {
    std::string what;
    std::function<bool()> run;
};

// Creates each prefix of the path in turn, like mkdir -p: "a/b/c" tries "a", "a/b", then "a/b/c".
// Errors from mkdir are ignored because a prefix may already exist, and a leading '/' gives an
// empty first part that is skipped. Only the final stat decides success.
bool makeDir(const std::string& path) {
    std::string part;
    for (size_t i = 0; i <= path.size(); i++) {
        if (i == path.size() || path[i] == '/') {
            if (!part.empty()) mkdir(part.c_str(), 0755);
        }
        if (i < path.size()) part += path[i];
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The image is built inside the closure, so the drawing runs on the worker thread and not while
// the job list is built. Everything is captured by value, so the job does not depend on the
// caller's arguments staying alive.
Job picture(const std::string& dir, const std::string& name, std::function<Image()> make) {
    return Job{name + ".png", [dir, name, make]() { return savePng(make(), dir + "/" + name + ".png"); }};
}

// Workers take jobs in index order, so the order here only decides which jobs start first; the
// outputs do not depend on it.
std::vector<Job> allJobs(const std::string& dir) {
    std::string audio = dir + "/audio";
    std::vector<Job> jobs;
    // The music takes longest: start it first.
    for (char t : {'E', 'A', 'B', 'C'})
        jobs.push_back(Job{std::string(1, t) + ".ogg", [audio, t]() { return writeMusic(audio, t); }});
    jobs.push_back(picture(dir, "entplain", makeFontSheet));
    jobs.push_back(picture(dir, "gfx", makeGfxSheet));
    for (int t = 1; t <= 14; t++) {
        jobs.push_back(picture(dir, "bg-" + std::to_string(t), [t]() { return makeTileSheet(t); }));
        jobs.push_back(picture(dir, "back_bg-" + std::to_string(t), [t]() { return makeBackLayer(t); }));
    }
    jobs.push_back(picture(dir, "logo", makeLogo));
    jobs.push_back(picture(dir, "VorlLogo", makeFrameworkLogo));
    jobs.push_back(picture(dir, "menu_back", makeMenuBack));
    jobs.push_back(picture(dir, "icons", makeIcons));
    jobs.push_back(picture(dir, "options", makeOptionIcons));
    jobs.push_back(picture(dir, "recterangea", makePackCells));
    jobs.push_back(picture(dir, "recterangeb", makeMenuButtons));
    jobs.push_back(picture(dir, "particles", makeParticles));
    jobs.push_back(picture(dir, "swirly", makeSwirl));
    jobs.push_back(picture(dir, "ring", makeRing));
    jobs.push_back(picture(dir, "stripes", makeStripes));
    jobs.push_back(picture(dir, "tute", makeHints));
    for (int slot : kEffectSlots) {
        char name[16];
        // Effect files get a zero-padded two-digit name, so slot 7 becomes "07.wav".
        std::snprintf(name, sizeof name, "%02d.wav", slot);
        jobs.push_back(Job{name, [audio, slot]() { return writeEffect(audio, slot); }});
    }
    return jobs;
}

// Each worker claims the next index with an atomic fetch-and-add, so each job runs exactly once
// whichever thread takes it. A failed job is reported and counted but does not stop the others.
bool runJobs(std::vector<Job>& jobs) {
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    // hardware_concurrency may report 0 when the count is unknown, so the pool has between 1 and 6
    // threads.
    unsigned n = std::thread::hardware_concurrency();
    if (n == 0) n = 2;
    if (n > 6) n = 6;
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; i++)
        pool.emplace_back([&]() {
            // Post-increment hands out the old value, so once the counter passes the last index
            // every worker falls out of its loop.
            for (size_t k; (k = next++) < jobs.size();)
                if (!jobs[k].run()) {
                    std::fprintf(stderr, "datagen: could not write %s\n", jobs[k].what.c_str());
                    failures++;
                }
        });
    for (auto& t : pool) t.join();
    return failures == 0;
}

}   // namespace

// Accepts exactly one positional folder and an optional --contact-sheets DIR in any order. A
// second folder, an unknown flag or a trailing --contact-sheets with no value prints the usage and
// exits 2. I/O failures exit 1.
int main(int argc, char** argv) {
    std::string out, contact;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--contact-sheets") == 0 && i + 1 < argc)
            contact = argv[++i];
        else if (argv[i][0] != '-' && out.empty())
            out = argv[i];
        else {
            std::fprintf(stderr, "usage: datagen OUTDIR [--contact-sheets DIR]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: datagen OUTDIR [--contact-sheets DIR]\n");
        return 2;
    }
    // The audio subfolder is made before any job runs, because the music and effect jobs write
    // into it.
    if (!makeDir(out) || !makeDir(out + "/audio")) {
        std::fprintf(stderr, "datagen: cannot make %s\n", out.c_str());
        return 1;
    }
    std::vector<Job> jobs = allJobs(out);
    if (!runJobs(jobs)) return 1;
    // Contact sheets are only attempted after every job has succeeded, and they are given the
    // finished output folder.
    if (!contact.empty()) {
        if (!makeDir(contact) || !writeContactSheets(out, contact)) {
            std::fprintf(stderr, "datagen: could not write the contact sheets to %s\n", contact.c_str());
            return 1;
        }
    }
    return 0;
}

// Starts the library on the printer in the working directory, then has each exported serializer load its file and save
// it again, so that every file the library keeps is written by the library itself. One text holds all that XML must
// escape. Prints the classes that did not save; the files are checked by another parser afterwards.
#include <cstdio>
#include <type_traits>
#include <typeinfo>

#include "exported_classes.h"
#include "quorvel/quorvel.h"

namespace {

template <class T>
constexpr bool kIsSerializer =
    std::is_base_of_v<CRapidXmlSerialize_Base, T>&& std::is_default_constructible_v<T> && !std::is_abstract_v<T>;

template <class T>
int Save(const char* name) {
    if constexpr (kIsSerializer<T>) {
        T serializer;
        serializer.Deserialize();  // a file that does not load is written from the defaults
        if (serializer.Serialize()) return 1;
        std::printf("did not save: %s\n", name);
    }
    static_cast<void>(name);
    return 0;
}

template <class... T>
int SaveAll(TypeList<T...>) {
    return (Save<T>(typeid(T).name()) + ... + 0);
}

}  // namespace

int main() {
    if (!QV_Initialize(0x00A4)) return 1;
    CSerialize_SpecialConfig special;
    if (!special.Deserialize() || !special.PreviousTimeStr_Set("  <&>\"'\t]]> &#32; \xC3\xBC ")) return 1;
    std::printf("%d serializers saved their files\n", SaveAll(ExportedClasses{}));
    return 0;
}

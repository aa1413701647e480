# cmake -D OUTPUT=FILE -D HEADERS=A|B|... -P exported_classes.cmake: writes the type list of the classes that these
# headers export from Quorvel.
string(REPLACE "|" ";" headers "${HEADERS}")
set(classes)
set(includes)
foreach(header IN LISTS headers)
    string(REGEX REPLACE ".*/include/" "" name "${header}")
    string(APPEND includes "#include \"${name}\"\n")
    file(STRINGS ${header} lines REGEX "^(class|struct) QV_API [A-Za-z_][A-Za-z0-9_]*")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^(class|struct) QV_API ([A-Za-z_][A-Za-z0-9_]*).*" "\\2" class "${line}")
        list(APPEND classes ${class})
    endforeach()
endforeach()
list(SORT classes)
list(JOIN classes ",\n    " types)
set(text "// Written by exported_classes.cmake from the public headers.\n#pragma once\n\n${includes}\ntemplate <class...>\nstruct TypeList {};\n\nusing ExportedClasses = TypeList<\n    ${types}>;\n")
# Left alone when nothing changed, so that what depends on it is not rebuilt.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)

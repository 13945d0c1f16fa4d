# Run as a script at build time: fails, naming the file and line, when a
# source of the product includes through "..". Such a path reaches a layer's
# neighbours past the include roots that keep each layer to those below it.
#   cmake -DSOURCE_LIST=<file holding the list> -DSTAMP=<file> -P NoRelativeIncludes.cmake
file(READ "${SOURCE_LIST}" sources)
set(relativeInclude "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" suspects REGEX "${relativeInclude}")
    if(NOT suspects)
        continue()
    endif()
    # Only a file that holds one is read again line by line, for the numbers.
    file(READ "${source}" text)
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "${relativeInclude}")
            string(APPEND found "${source}:${number}: ${line}\n")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "An include through \"..\" crosses the layer walls; include by the layer's root, "
        "\"<layer>/X.h\", or by the product root:\n${found}")
endif()
file(TOUCH "${STAMP}")

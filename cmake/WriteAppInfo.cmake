# Run by every build as `cmake -DSOURCE=checkout -DOUTPUT=file -P`. The facts go into a resource rather than
# a header, so that a new commit compiles nothing. Outside a git checkout only the time is known.
function(ask_git answer)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE}
        OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\"" "\\\"" output "${output}")
    set(${answer} "${output}" PARENT_SCOPE)
endfunction()

string(TIMESTAMP now UTC)
ask_git(commits rev-list --count HEAD)
ask_git(branch rev-parse --abbrev-ref HEAD)
ask_git(committed log -1 --format=%cI)

set(versions "")
if(committed)
    set(versions "{ \"Name\": \"Wisp\", \"Branch\": \"${branch}\", \"LastCommitTime\": \"${committed}\" }")
endif()

# A game that is running never sees half a file.
file(WRITE ${OUTPUT}.new "{
  \"BuildTimeUtc\": \"${now}\",
  \"AppVersionCode\": \"${commits}\",
  \"SubmoduleVersions\": [${versions}]
}
")
file(RENAME ${OUTPUT}.new ${OUTPUT})

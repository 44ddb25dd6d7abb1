# The heading of each section of NEWS.md, "## 1.0.0 (2026-12-24)": a version
# and its date. The build includes this, to date the manual page by the
# newest section and to turn every section into a changelog entry; run as a
# script, it prints the newest section's version and date, which the release
# scripts check:
#   cmake -DNEWS=NEWS.md -P news_heading.cmake
set(LONGDIV_NEWS_HEADING "^## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")

# The newest section's version and date, into VERSION_VAR and DATE_VAR.
function(longdiv_newest_news news version_var date_var)
  file(STRINGS ${news} heading REGEX "^## " LIMIT_COUNT 1)
  if(NOT heading MATCHES "${LONGDIV_NEWS_HEADING}")
    message(FATAL_ERROR "${news}: the newest section is not \"## VERSION (YYYY-MM-DD)\": ${heading}")
  endif()
  set(${version_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${date_var} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  longdiv_newest_news(${NEWS} version date)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version} ${date}" COMMAND_ERROR_IS_FATAL ANY)
endif()

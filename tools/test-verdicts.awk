# The verdict on each test of a CTest JUnit report (ctest --output-junit):
# one line per test, the verdict, a tab and the test's name.
#   passed        it ran and passed
#   failed        it ran and failed, or could not be started
#   needs <what>  it skipped, as its exit status says (SKIP_RETURN_CODE),
#                 for what the machine or user lacks: "root", "ACLs" or
#                 "attributes", as its first skip message begins ("needs
#                 root:", "needs ACLs:", "needs attributes:"); a test that
#                 needs root is excused only for a user who is not root
#                 (-v root=<user id>)
#   skipped       it skipped for anything else, or was taken as skipped by
#                 its output
#   disabled      it is registered as disabled and was not started
# A test gets one line however many skip messages its output holds: only
# the first (a skip in a helper that returns, a skip in SetUp and another
# in TearDown) says why it did not run.
#
# The report escapes '<' in names and output, so a line that begins with a
# tag is the report's own, never a line a test printed.

function attribute(key,    found) {
  if (!match($0, " " key "=\"[^\"]*\""))
    return ""
  found = substr($0, RSTART + length(key) + 3, RLENGTH - length(key) - 4)
  gsub(/&lt;/, "<", found)
  gsub(/&gt;/, ">", found)
  gsub(/&quot;/, "\"", found)
  gsub(/&apos;/, "'", found)
  gsub(/&amp;/, "\\&", found)
  return found
}

# What a skip message says the test lacks, "" for any other message.
function lacks(message) {
  if (message ~ /^needs root:/)
    return root != 0 ? "root" : ""
  if (message ~ /^needs ACLs:/)
    return "ACLs"
  if (message ~ /^needs attributes:/)
    return "attributes"
  return ""
}

function verdict() {
  if (status == "run")
    return "passed"
  if (status == "disabled")
    return "disabled"
  if (status == "notrun" && skip ~ /^SKIP_RETURN_CODE=/ && need != "")
    return "needs " need
  if (status == "notrun" && skip ~ /^SKIP_/)
    return "skipped"
  return "failed"
}

function close_test() {
  if (in_test)
    print verdict() "\t" name
  in_test = 0
}

/^[ \t]*<testcase / {
  close_test()
  in_test = 1
  name = attribute("name")
  status = attribute("status")
  skip = ""
  need = ""
  message_next = 0
  message_seen = 0
  next
}
/^[ \t]*<skipped / { skip = attribute("message"); next }
/^[ \t]*<\/testcase>/ { close_test(); next }
in_test {
  line = $0
  sub(/^[ \t]*<system-out>/, "", line)
  sub(/<\/system-out>$/, "", line)
  if (message_next) {
    need = lacks(line)
    message_next = 0
    message_seen = 1
  } else if (!message_seen && line ~ /: Skipped$/) {
    message_next = 1
  }
}
END { close_test() }

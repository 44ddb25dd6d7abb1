// Starts the program as soon as its script is there, while xterm.js still
// loads: what it does before the terminal is open (it draws its title and
// waits) is kept, and handed in order to the page's hooks once page.js
// attaches them. Its pause starts only then, so the title stands its full
// time on screen. Started after the terminal was open, the program's compile
// and first steps held the title back by some 5 ms (docs/performance.md).
'use strict';
(function (root) {
  const HOOKS = ['write', 'tone', 'ended', 'waiting', 'steps', 'division', 'say'];

  // create(module) makes the program's module (createLongdiv), createHost
  // the host over the hooks (createLongdivHost).
  function startEarly(create, createHost) {
    const kept = [];
    let hooks = null;
    const later = {};
    for (const name of HOOKS) later[name] = (...args) => (hooks ? hooks[name](...args) : kept.push({ name, args }));
    later.sleep = (milliseconds) =>
      hooks ? hooks.sleep(milliseconds) : new Promise((resolve) => kept.push({ name: 'sleep', args: [milliseconds], resolve }));
    const host = createHost(later);
    let failed = false;
    try {
      create({ host, arguments: [] });
    } catch (error) {
      failed = true;
    }
    return {
      host,
      failed,
      attach(pageHooks) {
        // Calls made while the kept ones are handed over join the queue.
        while (kept.length > 0) {
          const call = kept.shift();
          const result = pageHooks[call.name](...call.args);
          if (call.resolve) result.then(call.resolve);
        }
        hooks = pageHooks;
      },
    };
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { startEarly };
  } else if (root.createLongdiv && root.createLongdivHost) {
    root.longdivEarly = startEarly(root.createLongdiv, root.createLongdivHost);
  }
})(this);

package engine.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/**
 * The invocation handler of the engine's interface proxies: each call on the
 * proxy goes to the C++ handler registered under {@code handle}. The methods
 * of Object are answered here, so a proxy can sit in collections and logs.
 */
public final class NativeInvocationHandler implements InvocationHandler {
  private final long handle;

  public NativeInvocationHandler(long handle) {
    this.handle = handle;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
    if (method.getDeclaringClass() == Object.class) {
      switch (method.getName()) {
        case "equals":
          return proxy == args[0];
        case "hashCode":
          return System.identityHashCode(proxy);
        case "toString":
          return "NativeProxy#" + handle;
        default:
          break;
      }
    }
    return invokeNative(handle, method.getName(), args == null ? new Object[0] : args);
  }

  private static native Object invokeNative(long handle, String method, Object[] args);
}
